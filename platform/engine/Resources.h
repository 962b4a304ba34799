// The application's built-in resources, loaded by name.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/JsonUtility.h"

namespace Engine {

// Built-in resources of the running application (Application::Current()): objects added by the
// application, and files "<name>.json" of its resources folder, read on first load; main thread only.
class Resources {
public:
    // Adds (or replaces) a resource under a name.
    static void Add(Core::String name, Core::Ref<Core::RefObject> asset);
    // The added or already loaded resource of that name, or null.
    static Core::Ref<Core::RefObject> Load(const Core::String& name);
    // The resource of that name as T, or null when there is none or it is of another type. A file of the
    // resources folder is mapped onto a new T (Core::ArgumentException when it is not a JSON object).
    template <std::derived_from<Core::RefObject> T>
    static Core::Ref<T> Load(const Core::String& name) {
        auto found = Load(name);
        if (!found)
            found = LoadFile(name, [](const Core::String& json) -> Core::Ref<Core::RefObject> {
                return JsonUtility::FromJson<T>(json);
            });
        return std::dynamic_pointer_cast<T>(found);
    }

private:
    // Reads "<name>.json" of the resources folder through make and keeps the result; null when there is no
    // such file or the name is not a plain file name.
    static Core::Ref<Core::RefObject> LoadFile(
        const Core::String& name, const std::function<Core::Ref<Core::RefObject>(const Core::String&)>& make);
};

}  // namespace Engine
