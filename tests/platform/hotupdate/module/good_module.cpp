// A module with an assembly and one component type.
#include "platform/base/Assembly.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/hotupdate/ModuleEntry.h"

namespace ModuleTest {

class Marker : public Engine::Component {};

}  // namespace ModuleTest

extern "C" const Core::Assembly* TolvaneModuleMain() {
    Core::Assembly& assembly =
        Core::Assembly::Define(Core::AssemblyName{u"ModuleTest", {2, 1, 0, 0}, {}, {}}, {u"ModuleTest"});
    Engine::ComponentRegistry::Register<ModuleTest::Marker>(u"ModuleTest.Marker");
    return &assembly;
}
