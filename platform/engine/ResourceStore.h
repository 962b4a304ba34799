// The built-in resources held by one application.
#pragma once

#include <unordered_map>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/Application.h"

namespace Engine {

// Resources by name.
struct Application::ResourceStore {
    std::unordered_map<Core::String, Core::Ref<Core::RefObject>> assets;
};

}  // namespace Engine
