// The SDK's own thread, on which every event and listener call is raised.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Ads::Detail {

// Runs posted events one at a time, in the order posted, on one thread for the life of the process. A
// failure that escapes an event is written to the engine log.
class EventThread {
public:
    // The process-wide thread, started at the first use.
    static EventThread& Get();

    // Queues an event.
    void Post(std::function<void()> event);
    // Queues several events at once: nothing posted meanwhile comes between them.
    void Post(std::vector<std::function<void()>> events);
    // Blocks until the queue is empty and no event runs; never call it from an event.
    void WaitIdle();

private:
    EventThread();
    void Run(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    std::jthread _thread;
};

}  // namespace Ads::Detail
