#include "platform/engine/SceneDescription.h"

#include <nlohmann/json.hpp>

#include "platform/base/Exceptions.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

Core::String Text(const Json& value, const char* what) {
    if (!value.is_string()) throw Core::FormatException(std::string("Scene file: ") + what + " must be a string.");
    return Core::String::FromUtf8(value.get_ref<const std::string&>());
}

const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

ComponentDescription ReadComponent(const Json& json) {
    if (!json.is_object()) throw Core::FormatException("Scene file: a component must be an object.");
    const Json* type = Member(json, "type");
    if (!type) throw Core::FormatException("Scene file: a component needs a type.");
    ComponentDescription component{Text(*type, "a component type"), {}};
    if (const Json* props = Member(json, "properties")) {
        if (!props->is_object()) throw Core::FormatException("Scene file: properties must be an object.");
        for (const auto& [key, value] : props->items())
            component.properties.emplace_back(Core::String::FromUtf8(key), Text(value, "a property value"));
    }
    return component;
}

ObjectDescription ReadObject(const Json& json) {
    if (!json.is_object()) throw Core::FormatException("Scene file: an object must be an object.");
    ObjectDescription object;
    if (const Json* name = Member(json, "name")) object.name = Text(*name, "an object name");
    if (const Json* components = Member(json, "components")) {
        if (!components->is_array()) throw Core::FormatException("Scene file: components must be an array.");
        for (const Json& c : *components)
            object.components.push_back(ReadComponent(c));
    }
    return object;
}

}  // namespace

SceneDescription SceneDescription::Parse(std::string_view json) {
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw Core::FormatException("Scene file: not a JSON object.");
    SceneDescription scene;
    if (const Json* name = Member(root, "name")) scene.name = Text(*name, "the scene name");
    if (const Json* objects = Member(root, "objects")) {
        if (!objects->is_array()) throw Core::FormatException("Scene file: objects must be an array.");
        for (const Json& o : *objects)
            scene.objects.push_back(ReadObject(o));
    }
    return scene;
}

Core::String ComponentConfig::Get(std::u16string_view key) const {
    for (const auto& [name, value] : _description.properties)
        if (name == key) return value;
    return nullptr;
}

}  // namespace Engine
