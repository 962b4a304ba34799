#include "platform/engine/Resources.h"

#include <fstream>
#include <iterator>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/ResourceStore.h"

namespace Engine {
namespace {

// Resource names are plain names, never paths: no separators, no parent steps, no control characters.
bool IsPlainName(const Core::String& name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    for (char16_t c : name)
        if (c == u'/' || c == u'\\' || c < 0x20 || c == u':') return false;
    return true;
}

}  // namespace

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
    if (folder.empty() || !IsPlainName(name)) return nullptr;
    std::ifstream in(folder / (name.ToUtf8() + ".json"), std::ios::binary);
    if (!in) return nullptr;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto asset = make(Core::String::FromUtf8(text));
    app._resources->assets.insert_or_assign(name, asset);
    return asset;
}

}  // namespace Engine
