/*
 * Builds a game object around its transform and ties further components to it.
 */
#include "platform/engine/GameObject.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/BehaviourDriver.h"

namespace Engine {

GameObject::GameObject(Core::String name) : _name(std::move(name)), _transform(Core::New<Transform>()) {
    _components.push_back(_transform);
}

void GameObject::Attach(const Core::Ref<Component>& component, bool wakeUp) {
    if (!component) throw Core::ArgumentNullException(u"component");
    // Only a live owner blocks attaching; a component whose object is gone may be attached again.
    if (component->_owner.lock()) throw Core::InvalidOperationException(u"The component is already attached.");
    component->_owner = std::static_pointer_cast<GameObject>(shared_from_this());
    _components.push_back(component);
    // Comes last, so that code run by the wake-up already finds the owner set and the component in
    // the list.
    if (wakeUp) BehaviourDriver::WakeUp(*component);
}

}  // namespace Engine
