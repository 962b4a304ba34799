// An object of a scene: a name, a transform and a list of components.
#pragma once

#include <concepts>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace Engine {

class Scene;

// An object of a scene; created through Scene::CreateObject or a scene description.
class GameObject : public Core::RefObject {
public:
    // Use Scene::CreateObject; public for Core::New.
    explicit GameObject(Core::String name);

    // The object's name.
    const Core::String& name() const noexcept { return _name; }
    // The object's transform, always present.
    const Core::Ref<Transform>& transform() const noexcept { return _transform; }
    // The scene holding the object; null once destroyed.
    Core::Ref<Scene> scene() const { return _scene.lock(); }
    // The components in the order added, the transform first.
    const std::vector<Core::Ref<Component>>& Components() const noexcept { return _components; }

    // Attaches a new component of type T; a behaviour wakes up at once.
    template <std::derived_from<Component> T>
    Core::Ref<T> AddComponent() {
        auto component = Core::New<T>();
        Attach(component, true);
        return component;
    }
    // Attaches a component made elsewhere (by type name); wakeUp false defers its wake-up to the caller.
    void Attach(const Core::Ref<Component>& component, bool wakeUp);
    // The first component of type T, or null.
    template <typename T>
    Core::Ref<T> GetComponent() const {
        for (const auto& c : _components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        return nullptr;
    }

private:
    friend class Scene;
    Core::String _name;
    Core::Ref<Transform> _transform;
    std::vector<Core::Ref<Component>> _components;
    std::weak_ptr<Scene> _scene;
};

}  // namespace Engine
