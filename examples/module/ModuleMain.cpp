// The module's entry point: its assembly and the component types that its scene names.
#include "examples/module/Aot2HotEntry.h"
#include "platform/base/Assembly.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/hotupdate/ModuleEntry.h"

extern "C" const Core::Assembly* TolvaneModuleMain() {
    Core::Assembly& assembly = Core::Assembly::Define(Core::AssemblyName{u"Aot2Hot", {1, 0, 0, 0}, {}, {}}, {u"Game"});
    Engine::ComponentRegistry::Register<Game::Aot2HotEntry>(u"Game.Aot2HotEntry");
    Engine::Debug::Log(u"Aot2Hot module loaded: Game.Aot2HotEntry registered");
    return &assembly;
}
