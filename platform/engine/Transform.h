// The placement of a game object: position and scale.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

// Every game object has exactly one; UI elements use the same class.
class Transform : public Component {
public:
    // Position relative to the parent.
    Vector3 localPosition;
    // Scale relative to the parent.
    Vector3 localScale = Vector3::Uniform(1);
};

}  // namespace Engine
