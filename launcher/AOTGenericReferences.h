// The list of the build's ahead-of-time modules, for the hot-update code.
#pragma once

#include "platform/base/IReadOnlyList.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/Behaviour.h"

// Registered with the engine as "AOTGenericReferences"; nothing in the launcher reads it.
class AOTGenericReferences : public Engine::Behaviour {
public:
    AOTGenericReferences() = default;

    // The file names of the nine ahead-of-time modules: tween layer, makers' library, sequence operations,
    // system library, task layer, engine core, engine JSON, asset packages, core library.
    static const Core::Ref<Core::IReadOnlyList<Core::String>> PatchedAOTAssemblyList;

    // Does nothing.
    void RefMethods() {}
};
