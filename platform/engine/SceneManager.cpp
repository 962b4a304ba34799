#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/BehaviourDriver.h"
#include "platform/engine/ComponentRegistry.h"

namespace Engine {
namespace {

// Finishes at the update step that loads its scene; a failed load is raised to the waiter.
class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done; }
    void ThrowIfFailed() const override {
        if (error) std::rethrow_exception(error);
    }
    bool done = false;
    std::exception_ptr error;
};

// Runs `load` at the next update step; the operation finishes there, carrying what `load` raised.
template <typename Load>
Core::Ref<AsyncOperation> LoadAtNextStep(Load load) {
    auto op = Core::New<SceneLoadOperation>();
    Application::Post([op, load = std::move(load)] {
        try {
            load();
        } catch (...) {
            op->error = std::current_exception();
        }
        op->done = true;
    });
    return op;
}

void DestroyObject(GameObject& object) {
    for (const auto& component : object.Components())
        BehaviourDriver::Destroy(*component);
}

}  // namespace

Core::Ref<Scene> SceneManager::LoadScene(const SceneDescription& description, LoadSceneMode mode) {
    // The new scene is made and configured before anything is unloaded or added, so a scene that cannot
    // be built (a component type nobody registered, a bad setting) leaves the loaded scenes as they were.
    auto scene = Core::New<Scene>(description.name);
    std::vector<std::pair<Core::Ref<Component>, const ComponentDescription*>> made;
    for (const ObjectDescription& od : description.objects) {
        auto object = scene->CreateObject(od.name);
        for (const ComponentDescription& cd : od.components) {
            auto component = ComponentRegistry::Create(cd.type);
            object->Attach(component, false);
            made.emplace_back(component, &cd);
        }
    }
    for (const auto& [component, cd] : made)
        component->Configure(ComponentConfig(*cd, *scene));
    if (mode == LoadSceneMode::Single) UnloadAll();
    _scenes.push_back(scene);
    for (const auto& [component, cd] : made)
        BehaviourDriver::WakeUp(*component);
    return scene;
}

Core::Ref<Scene> SceneManager::LoadScene(const Core::String& address, LoadSceneMode mode) {
    auto it = std::find_if(_registered.begin(), _registered.end(), [&](const auto& e) { return e.first == address; });
    if (it == _registered.end())
        throw Core::ArgumentException(Core::String(u"No scene is registered at \"") + address + u"\".");
    const SceneDescription description = it->second;
    return LoadScene(description, mode);
}

Core::Ref<AsyncOperation> SceneManager::LoadSceneAsync(SceneDescription description, LoadSceneMode mode) {
    return LoadAtNextStep([this, description = std::move(description), mode] { LoadScene(description, mode); });
}

Core::Ref<AsyncOperation> SceneManager::LoadSceneAsync(Core::String address, LoadSceneMode mode) {
    return LoadAtNextStep([this, address = std::move(address), mode] { LoadScene(address, mode); });
}

void SceneManager::RegisterScene(Core::String address, SceneDescription description) {
    auto it = std::find_if(_registered.begin(), _registered.end(), [&](const auto& e) { return e.first == address; });
    if (it != _registered.end())
        it->second = std::move(description);
    else
        _registered.emplace_back(std::move(address), std::move(description));
}

Core::Ref<GameObject> SceneManager::CreateObject(Core::String name) {
    const auto scene = ActiveScene();
    if (!scene) throw Core::InvalidOperationException(u"No scene is loaded.");
    return scene->CreateObject(std::move(name));
}

void SceneManager::Destroy(const Core::Ref<GameObject>& object) {
    if (!object) return;
    auto scene = object->scene();
    DestroyObject(*object);
    if (scene) std::erase(scene->_objects, object);
}

void SceneManager::UpdateBehaviours() {
    std::vector<Core::Ref<Behaviour>> live;
    for (const auto& scene : _scenes)
        for (const auto& object : scene->RootObjects())
            for (const auto& component : object->Components())
                if (auto b = std::dynamic_pointer_cast<Behaviour>(component)) live.push_back(std::move(b));
    for (const auto& b : live)
        BehaviourDriver::Update(*b);
}

void SceneManager::UnloadAll() {
    auto scenes = std::move(_scenes);
    _scenes.clear();
    for (const auto& scene : scenes) {
        scene->_loaded = false;
        for (const auto& object : scene->RootObjects())
            DestroyObject(*object);
    }
}

}  // namespace Engine
