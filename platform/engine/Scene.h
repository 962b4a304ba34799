// A loaded scene: its address and its root objects.
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/GameObject.h"

namespace Engine {

// A scene held by the scene manager until it is unloaded.
class Scene : public Core::RefObject {
public:
    // Use SceneManager to load scenes; public for Core::New.
    explicit Scene(Core::String name) : _name(std::move(name)) {}

    // The name (the address the scene was loaded from).
    const Core::String& name() const noexcept { return _name; }
    // True until the scene is unloaded.
    bool isLoaded() const noexcept { return _loaded; }
    // The objects in the order created.
    const std::vector<Core::Ref<GameObject>>& RootObjects() const noexcept { return _objects; }
    // The first object with the given name, or null.
    Core::Ref<GameObject> Find(std::u16string_view name) const;
    // Creates an empty object in this scene.
    Core::Ref<GameObject> CreateObject(Core::String name);

private:
    friend class SceneManager;
    Core::String _name;
    std::vector<Core::Ref<GameObject>> _objects;
    bool _loaded = true;
};

}  // namespace Engine
