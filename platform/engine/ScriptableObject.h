// A data asset: an object stored with the application's resources rather than in a scene.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"

namespace Engine {

// The base of data assets loaded by name from the built-in resources.
class ScriptableObject : public Core::RefObject {
    TOLVANE_CLASS(ScriptableObject)
public:
    // The asset's name.
    Core::String name;
};

}  // namespace Engine
