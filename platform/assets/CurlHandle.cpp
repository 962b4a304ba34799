/*
 * Starts libcurl once and makes easy handles with the shared time limit, redirect and protocol
 * settings.
 */
#include "platform/assets/CurlHandle.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/base/Exceptions.h"

namespace Assets {

void EnsureCurlReady() {
    static std::once_flag once;
    // Threads that arrive together wait here until the one start-up has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy NewCurlEasy(const std::string& url, long timeoutSeconds, TimeLimit limit) {
    EnsureCurlReady();
    CurlEasy easy(curl_easy_init());
    if (!easy) throw Core::InvalidOperationException("cannot create an HTTP request");
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    if (limit == TimeLimit::WholeRequest) {
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    } else {
        // At least 1, because libcurl reads 0 as its default connect timeout and as no low-speed
        // check.
        const long seconds = std::max(1L, timeoutSeconds);
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, seconds);
    }
    // Keeps libcurl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    // A redirect answer is returned to the caller as it is.
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    return easy;
}

}  // namespace Assets
