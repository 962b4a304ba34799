#include "platform/engine/Resources.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/ResourceStore.h"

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

}  // namespace Engine
