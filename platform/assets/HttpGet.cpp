/*
 * Runs blocking curl transfers one after the other, with Append gathering the body in a Sink that
 * caps its size. The fallback URL is asked only after the main one failed.
 */
#include "platform/assets/HttpGet.h"

#include <fmt/format.h>

#include "platform/assets/CurlHandle.h"

namespace Assets {
namespace {

struct Sink {
    std::string body;
    std::size_t maxBytes;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t bytes = size * count;
    // Taking fewer bytes than offered makes curl stop with a write error, so an oversized body
    // ends as a failure and not as a cut text.
    if (sink->body.size() + bytes > sink->maxBytes) return 0;
    sink->body.append(data, bytes);
    return bytes;
}

}  // namespace

HttpResult HttpGet(const std::string& url, int timeoutSeconds, std::size_t maxBytes) {
    CurlEasy easy = NewCurlEasy(url, timeoutSeconds);
    Sink sink{{}, maxBytes};
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    CURLcode code = curl_easy_perform(easy.get());
    if (code != CURLE_OK) return {false, {}, fmt::format("{}: {}", url, curl_easy_strerror(code))};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) return {false, {}, fmt::format("{}: HTTP {}", url, status)};
    return {true, std::move(sink.body), {}};
}

HttpResult HttpGetFirst(const std::string& main, const std::string& fallback, int timeoutSeconds) {
    HttpResult result = HttpGet(main, timeoutSeconds);
    if (result.ok) return result;
    HttpResult second = HttpGet(fallback, timeoutSeconds);
    if (second.ok) return second;
    // When both fail, the error names both, main first, since either reason may be the useful one.
    second.error = result.error + "; " + second.error;
    return second;
}

}  // namespace Assets
