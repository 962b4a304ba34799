// The queue of work posted to the main thread from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Ref.h"

namespace Engine {

// Work for the main thread; workers keep a Ref so that posting stays safe after the application ends.
class MainThread : public Core::RefObject {
public:
    // Binds the queue to the calling thread, which becomes the main thread.
    MainThread() : _id(std::this_thread::get_id()) {}

    // True when called on the main thread.
    bool IsCurrent() const noexcept { return std::this_thread::get_id() == _id; }
    // Queues work to run at the next update step; thread-safe.
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    // Runs the work queued so far, in the order posted; work posted meanwhile waits for the next call.
    // A failure of one piece of work is written to the log and does not stop the others.
    void Drain();
    // Drops queued work without running it (when the application ends).
    void Discard() {
        std::vector<std::function<void()>> batch;
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }

private:
    std::thread::id _id;
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace Engine
