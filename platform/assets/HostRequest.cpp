#include "platform/assets/HostRequest.h"

#include "platform/engine/HttpSession.h"

namespace Assets {

HostAnswer FetchFromHosts(const RemoteUrls& urls, const Engine::HttpOptions& options) {
    HostAnswer answer;
    for (const std::string* url : {&urls.main, &urls.fallback}) {
        Engine::HttpResponse response = Engine::HttpGet(*url, options);
        if (response.outcome.IsOk()) {
            answer.ok = true;
            answer.body.assign(response.body.begin(), response.body.end());
            return answer;
        }
        answer.failures.push_back(response.outcome.text);
    }
    return answer;
}

}  // namespace Assets
