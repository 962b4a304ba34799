/*
 * Tries the main URL, then the fallback, and stops at the first body that the caller's check
 * accepts. A success from the fallback still carries the main host's line in `failures`.
 */
#include "platform/assets/HostRequest.h"

#include "platform/engine/HttpSession.h"
#include "platform/engine/Log.h"

namespace Assets {

HostAnswer FetchFromHosts(const RemoteUrls& urls, const Engine::HttpOptions& options, const BodyCheck& check) {
    HostAnswer answer;
    auto failed = [&](std::string text) {
        Engine::Debug::LogWarning(Core::String::FromUtf8("Assets: request failed: " + text));
        answer.failures.push_back(std::move(text));
    };
    for (const std::string* url : {&urls.main, &urls.fallback}) {
        // Compares addresses, not text, so two equal URLs are still told apart.
        if (url == &urls.fallback) {
            Engine::Debug::LogWarning(
                Core::String::FromUtf8("Assets: the main host failed, trying the fallback host: " + *url));
        }
        Engine::HttpResponse response = Engine::HttpGet(*url, options);
        if (!response.outcome.IsOk()) {
            failed(response.outcome.text);
            continue;
        }
        std::string body(response.body.begin(), response.body.end());
        // The check sees the body before it moves into the answer, so a refused page never reaches
        // `answer.body`.
        if (std::optional<std::string> wrong = check(body)) {
            failed(*url + ": " + *wrong);
            continue;
        }
        answer.ok = true;
        answer.body = std::move(body);
        return answer;
    }
    return answer;
}

}  // namespace Assets
