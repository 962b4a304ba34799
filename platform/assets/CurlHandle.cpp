#include "platform/assets/CurlHandle.h"

#include <mutex>
#include <string>

#include "platform/base/Exceptions.h"

namespace Assets {

void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy NewCurlEasy(const std::string& url, long timeoutSeconds) {
    EnsureCurlReady();
    CurlEasy easy(curl_easy_init());
    if (!easy) throw Core::InvalidOperationException("cannot create an HTTP request");
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    return easy;
}

}  // namespace Assets
