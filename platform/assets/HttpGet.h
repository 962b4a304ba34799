// One blocking HTTP GET of a small text, for the version file and the manifest.
#pragma once

#include <string>

namespace Assets {

// The outcome of a GET: the body on success, otherwise the reason.
struct HttpResult {
    bool ok = false;
    std::string body;
    std::string error;
};

// Fetches `url` within `timeoutSeconds`; only a 200 answer counts as success. Answers above `maxBytes` fail.
HttpResult HttpGet(const std::string& url, int timeoutSeconds, std::size_t maxBytes = 16 * 1024 * 1024);

// Fetches from `urls` in turn and returns the first success, or the last failure.
HttpResult HttpGetFirst(const std::string& main, const std::string& fallback, int timeoutSeconds);

}  // namespace Assets
