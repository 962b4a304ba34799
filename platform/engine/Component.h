// The base of everything attached to a game object.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Engine {

class GameObject;
class Transform;
class ComponentConfig;

// A part of a game object; held by its object, which it refers to weakly.
class Component : public Core::RefObject {
public:
    // The object this component is attached to; null once that object is gone.
    Core::Ref<GameObject> gameObject() const { return _owner.lock(); }
    // The transform of the owning object; null once that object is gone.
    Core::Ref<Transform> transform() const;
    // Applies the properties a scene description gives this component; by default none are read.
    virtual void Configure(const ComponentConfig& config) { static_cast<void>(config); }

private:
    friend class GameObject;
    std::weak_ptr<GameObject> _owner;
};

}  // namespace Engine
