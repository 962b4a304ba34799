#include "platform/engine/Resources.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/ResourceStore.h"
#include "platform/files/FileNames.h"
#include "platform/files/WholeFile.h"

namespace Engine {

void Resources::Add(Core::String name, Core::Ref<Core::RefObject> asset) {
    if (name.IsNull()) throw Core::ArgumentNullException(u"name");
    Application::Current()._resources->assets.insert_or_assign(std::move(name), std::move(asset));
}

Core::Ref<Core::RefObject> Resources::Load(const Core::String& name) {
    if (name.IsNull()) throw Core::ArgumentNullException(u"name");
    auto& assets = Application::Current()._resources->assets;
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second;
}

Core::Ref<Core::RefObject> Resources::LoadFile(
    const Core::String& name, const std::function<Core::Ref<Core::RefObject>(const Core::String&)>& make) {
    Application& app = Application::Current();
    const auto& folder = app.Settings().resourcesFolder;
    const std::string plain = name.ToUtf8();
    // Resource names are plain names, never paths.
    if (folder.empty() || !Files::IsPlainFileName(plain)) return nullptr;
    std::optional<std::string> text = Files::ReadWholeFile(folder / (plain + ".json"));
    if (!text) return nullptr;
    auto asset = make(Core::String::FromUtf8(*text));
    app._resources->assets.insert_or_assign(name, asset);
    return asset;
}

}  // namespace Engine
