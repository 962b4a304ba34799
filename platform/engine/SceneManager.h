// Loading scenes from descriptions or by address, and the list of loaded scenes.
#pragma once

#include <concepts>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneDescription.h"

namespace Engine {

// How a load treats the scenes loaded before it.
enum class LoadSceneMode { Single, Additive };

// The scene side of the running application (Application::Current().Scenes()); main thread only.
class SceneManager {
public:
    // The file-name extension of scene files, ".scene".
    static constexpr std::u16string_view SceneFileExtension = u".scene";

    // Builds a scene now: in single mode every loaded scene is destroyed first; then the objects and
    // components are created, configured and woken up in description order.
    Core::Ref<Scene> LoadScene(const SceneDescription& description, LoadSceneMode mode);
    // Loads a scene registered at an address; raises Core::ArgumentException for an unknown address.
    Core::Ref<Scene> LoadScene(const Core::String& address, LoadSceneMode mode);
    // Loads at the next update step; the operation is done once the scene is loaded.
    Core::Ref<AsyncOperation> LoadSceneAsync(SceneDescription description, LoadSceneMode mode);
    // Loads a registered scene at the next update step; an unknown address fails the operation.
    Core::Ref<AsyncOperation> LoadSceneAsync(Core::String address, LoadSceneMode mode);
    // Makes a scene loadable by address (the scenes built into the application).
    void RegisterScene(Core::String address, SceneDescription description);

    // The loaded scenes, oldest first.
    const std::vector<Core::Ref<Scene>>& LoadedScenes() const noexcept { return _scenes; }
    // The most recently loaded scene, or null.
    Core::Ref<Scene> ActiveScene() const { return _scenes.empty() ? nullptr : _scenes.back(); }
    // Creates an empty object in the active scene; raises Core::InvalidOperationException when no scene is
    // loaded.
    Core::Ref<GameObject> CreateObject(Core::String name);
    // The first component of type T in the loaded scenes (oldest scene, object and component first), or null.
    template <std::derived_from<Component> T>
    Core::Ref<T> FindObjectOfType() const {
        for (const auto& scene : _scenes)
            for (const auto& object : scene->RootObjects())
                if (auto found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    // Destroys an object: its behaviours' tokens are cancelled and their OnDestroy runs.
    void Destroy(const Core::Ref<GameObject>& object);

    // Runs the start and update calls of every live behaviour; called by the frame loop.
    void UpdateBehaviours();
    // Destroys every loaded scene; called when the application ends.
    void UnloadAll();

private:
    std::vector<Core::Ref<Scene>> _scenes;
    std::vector<std::pair<Core::String, SceneDescription>> _registered;
};

}  // namespace Engine
