// Component types registered by name, so that scene descriptions can name them.
#pragma once

#include <concepts>
#include <functional>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/Component.h"

namespace Engine {

// The process-wide table from type name to factory; thread-safe.
class ComponentRegistry {
public:
    // Makes a new, unattached component.
    using Factory = std::function<Core::Ref<Component>()>;

    // Registers (or replaces) the factory of a type name.
    static void Register(Core::String typeName, Factory factory);
    // Registers the default constructor of T under a type name.
    template <std::derived_from<Component> T>
    static void Register(Core::String typeName) {
        Register(std::move(typeName), [] { return Core::Ref<Component>(Core::New<T>()); });
    }
    // True when a type of that name is registered.
    static bool Contains(const Core::String& typeName);
    // A new component of the named type; raises Core::ArgumentException for an unknown name.
    static Core::Ref<Component> Create(const Core::String& typeName);
};

}  // namespace Engine
