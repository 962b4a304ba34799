// The answers a callback of the ad wrapper received, and whether each came on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace AdSdkTest {

class Answers {
public:
    // A callback that writes down "true" or "false", with " off main" when called on another thread.
    std::function<void(bool)> Callback() {
        return [this](bool answer) {
            std::lock_guard lock(_mutex);
            _answers.push_back(std::string(answer ? "true" : "false") +
                               (Engine::Application::IsMainThread() ? "" : " off main"));
        };
    }
    // What was received so far, in order.
    std::vector<std::string> Get() const {
        std::lock_guard lock(_mutex);
        return _answers;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _answers;
};

}  // namespace AdSdkTest
