#include "platform/engine/Scene.h"

namespace Engine {

Core::Ref<GameObject> Scene::Find(std::u16string_view name) const {
    for (const auto& object : _objects)
        if (object->name() == name) return object;
    return nullptr;
}

Core::Ref<GameObject> Scene::CreateObject(Core::String name) {
    auto object = Core::New<GameObject>(std::move(name));
    object->_scene = std::static_pointer_cast<Scene>(shared_from_this());
    _objects.push_back(object);
    return object;
}

}  // namespace Engine
