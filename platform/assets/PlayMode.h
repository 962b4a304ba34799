// How a package is initialised: from local files only, or from remote hosts with a local cache.
#pragma once

#include <cstdint>

namespace Assets {

// The play mode of a package.
enum class PlayMode : std::int32_t {
    // Only the files that ship with the application.
    Offline,
    // A remote server (main and fallback host) with a local cache.
    Host,
};

}  // namespace Assets
