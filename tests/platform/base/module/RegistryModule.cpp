// A module that the registry test loads at run time: it brings its own assembly and a described class
// whose member types are the host's.
#include <cstdint>

#include "platform/base/Assembly.h"
#include "platform/base/List.h"
#include "platform/base/TypeBuilder.h"

namespace ModuleGame {

class Hero : public Core::RefObject {
    TOLVANE_CLASS(Hero)
public:
    std::int32_t level = 0;
    Core::Ref<Core::List<std::int32_t>> skills;
};

void Hero::Describe(Core::TypeBuilder<Hero>& t) {
    t.Namespace("ModuleGame").Field("level", &Hero::level).Field("skills", &Hero::skills);
}

}  // namespace ModuleGame

// Defines the module's assembly and registers its types.
extern "C" const Core::Assembly* RegistryModuleMain() {
    return &Core::Assembly::Define(Core::AssemblyName{Core::String(u"ModuleGame"), {2, 1, 0, 0}, {}, {}},
                                   {u"ModuleGame"})
                .Add<ModuleGame::Hero>();
}
