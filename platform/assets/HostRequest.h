// Fetching a small package file (version, manifest) from the main host, then the fallback host.
#pragma once

#include <string>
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
    // True when a host answered 200 with a body within the size limit.
    bool ok = false;
    // The body of that answer.
    std::string body;
    // One line per failed request, in the order made: URL (and so host), then status or reason.
    std::vector<std::string> failures;
};

// Asks the main host and, when it fails, the fallback host; blocks the calling thread.
HostAnswer FetchFromHosts(const RemoteUrls& urls, const Engine::HttpOptions& options);

}  // namespace Assets
