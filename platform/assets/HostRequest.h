// Fetching a small package file (version, manifest) from the main host, then the fallback host.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/HttpOptions.h"

namespace Assets {

// Where a package file is served: the main host's URL and the fallback host's.
struct RemoteUrls {
    std::string main;
    std::string fallback;
};

// What the hosts answered.
struct HostAnswer {
    // True when a host answered 200 with a body within the size limit that the content check took.
    bool ok = false;
    // The body of that answer.
    std::string body;
    // One line per failed request, in the order made: URL (and so host), then status or reason.
    std::vector<std::string> failures;
};

// Says why the body of a 200 answer is not the file asked for, or nothing when it is.
using BodyCheck = std::function<std::optional<std::string>(std::string_view body)>;

// Asks the main host and, when its request fails or its body does not pass `check` (a portal's page, a
// truncated file), the fallback host; blocks the calling thread. Writes each failed request (URL, then status
// or reason) and the switch to the fallback host to the log as warnings.
HostAnswer FetchFromHosts(const RemoteUrls& urls, const Engine::HttpOptions& options, const BodyCheck& check);

}  // namespace Assets
