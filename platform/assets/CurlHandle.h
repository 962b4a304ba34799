// Owning handles of libcurl objects and the process-wide libcurl start-up.
#pragma once

#include <curl/curl.h>

#include <memory>

namespace Assets {

// Frees an easy handle.
struct CurlEasyFree {
    void operator()(CURL* easy) const noexcept { curl_easy_cleanup(easy); }
};
// An owned easy handle.
using CurlEasy = std::unique_ptr<CURL, CurlEasyFree>;

// Frees a multi handle.
struct CurlMultiFree {
    void operator()(CURLM* multi) const noexcept { curl_multi_cleanup(multi); }
};
// An owned multi handle.
using CurlMulti = std::unique_ptr<CURLM, CurlMultiFree>;

// Runs libcurl's global initialisation once per process, before the first handle is made.
void EnsureCurlReady();

// What a request's time limit bounds.
enum class TimeLimit {
    // The whole request, from connecting to the last byte.
    WholeRequest,
    // Connecting, and any stretch without a byte received: a transfer that keeps arriving may take longer.
    Idle,
};

// A new easy handle with the settings every request of the package manager shares.
CurlEasy NewCurlEasy(const std::string& url, long timeoutSeconds, TimeLimit limit = TimeLimit::WholeRequest);

}  // namespace Assets
