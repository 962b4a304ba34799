#include "platform/assets/HostRequest.h"

#include "platform/engine/HttpSession.h"

namespace Assets {

HostAnswer FetchFromHosts(const RemoteUrls& urls, const Engine::HttpOptions& options, const BodyCheck& check) {
    HostAnswer answer;
    for (const std::string* url : {&urls.main, &urls.fallback}) {
        Engine::HttpResponse response = Engine::HttpGet(*url, options);
        if (!response.outcome.IsOk()) {
            answer.failures.push_back(response.outcome.text);
            continue;
        }
        std::string body(response.body.begin(), response.body.end());
        if (std::optional<std::string> wrong = check(body)) {
            answer.failures.push_back(*url + ": " + *wrong);
            continue;
        }
        answer.ok = true;
        answer.body = std::move(body);
        return answer;
    }
    return answer;
}

}  // namespace Assets
