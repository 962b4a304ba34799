#include "launcher/AOTGenericReferences.h"

#include "platform/base/List.h"

namespace {

// The module names follow the assemblies of the base layer's registry: "Platform.*" for the stand-ins,
// "Engine.*" for the engine's modules, "Core.*" and "corebase" for the base library.
Core::Ref<Core::IReadOnlyList<Core::String>> AssemblyList() {
    return Core::New<Core::List<Core::String>>(std::initializer_list<Core::String>{
        Core::String(u"Platform.Tween.dll"),
        Core::String(u"ZunTolvane.dll"),
        Core::String(u"Core.Sequences.dll"),
        Core::String(u"Core.System.dll"),
        Core::String(u"Platform.Tasks.dll"),
        Core::String(u"Engine.CoreModule.dll"),
        Core::String(u"Engine.JsonModule.dll"),
        Core::String(u"EnginePackages.Assets.dll"),
        Core::String(u"corebase.dll"),
    });
}

}  // namespace

const Core::Ref<Core::IReadOnlyList<Core::String>> AOTGenericReferences::PatchedAOTAssemblyList = AssemblyList();
