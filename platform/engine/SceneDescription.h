// The description a scene is built from: objects with named components and their properties.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/String.h"

namespace Engine {

// One component of an object: its registered type name and its properties as texts.
struct ComponentDescription {
    Core::String type;
    std::vector<std::pair<Core::String, Core::String>> properties;
};

// One object of a scene, with its components in order.
struct ObjectDescription {
    Core::String name;
    std::vector<ComponentDescription> components;
};

// A whole scene.
struct SceneDescription {
    Core::String name;
    std::vector<ObjectDescription> objects;

    // Reads a scene file: {"name": "...", "objects": [{"name": "...", "components": [{"type": "...",
    // "properties": {"key": "text"}}]}]}; raises Core::FormatException on anything else.
    static SceneDescription Parse(std::string_view json);
};

// What a component's Configure sees: its properties and the objects of the scene being built.
class ComponentConfig {
public:
    ComponentConfig(const ComponentDescription& description, const class Scene& scene)
        : _description(description), _scene(scene) {}

    // The text of a property, or null when the description has none of that name.
    Core::String Get(std::u16string_view key) const;
    // The scene being built, for references to other objects by name.
    const class Scene& scene() const noexcept { return _scene; }

private:
    const ComponentDescription& _description;
    const class Scene& _scene;
};

}  // namespace Engine
