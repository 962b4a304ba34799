#include "platform/ads/EventThread.h"

#include <exception>

#include "platform/engine/FailureLog.h"

namespace Ads::Detail {

EventThread& EventThread::Get() {
    static EventThread thread;
    return thread;
}

EventThread::EventThread() : _thread([this](std::stop_token stop) { Run(stop); }) {}

void EventThread::Post(std::function<void()> event) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(event));
    }
    _posted.notify_one();
}

void EventThread::Post(std::vector<std::function<void()>> events) {
    {
        std::lock_guard lock(_mutex);
        for (auto& event : events)
            _queue.push_back(std::move(event));
    }
    _posted.notify_one();
}

void EventThread::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void EventThread::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_posted.wait(lock, stop, [this] { return !_queue.empty(); })) {
        auto event = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        lock.unlock();
        try {
            event();
        } catch (...) {
            Engine::LogException(std::current_exception());
        }
        event = nullptr;
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace Ads::Detail
