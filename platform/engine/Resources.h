// The application's built-in resources, loaded by name.
#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Engine {

// Built-in resources of the running application (Application::Current()); main thread only.
class Resources {
public:
    // Adds (or replaces) a resource under a name.
    static void Add(Core::String name, Core::Ref<Core::RefObject> asset);
    // The resource of that name, or null when there is none.
    static Core::Ref<Core::RefObject> Load(const Core::String& name);
    // The resource of that name as T, or null when there is none or it is of another type.
    template <typename T>
    static Core::Ref<T> Load(const Core::String& name) {
        return std::dynamic_pointer_cast<T>(Load(name));
    }
};

}  // namespace Engine
