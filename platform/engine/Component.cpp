/*
 * Reaches a component's transform through its owner, locked once into a strong reference.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace Engine {

Core::Ref<Transform> Component::transform() const {
    auto owner = gameObject();
    return owner ? owner->transform() : nullptr;
}

}  // namespace Engine
