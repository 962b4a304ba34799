/*
 * Runs queued jobs on two worker threads that start on first use and share one mutex-guarded
 * queue. Run adds a job and wakes one worker, which takes it off the queue and runs it without the
 * lock. WaitIdle relies on the queue together with a count of running jobs, since an empty queue
 * alone doesn't mean that the work has finished.
 */
#include "platform/tasks/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/FailureLog.h"

namespace Tasks {
namespace {

// A fixed set of workers over one queue; joined when the process ends.
class Pool {
public:
    explicit Pool(unsigned count) {
        for (unsigned i = 0; i < count; ++i)
            _workers.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& w : _workers)
            w.join();
    }

    void Push(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

    // Must not be called from inside a job: that job counts as busy, so the wait would never end.
    void WaitIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [&] { return _queue.empty() && _busy == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            // Tests the queue, not _stopping, so jobs still queued at shutdown run before the
            // workers leave.
            if (_queue.empty()) return;
            auto work = std::move(_queue.front());
            _queue.pop_front();
            // Counted before the lock is released, so WaitIdle can't see an empty queue while this
            // job has yet to run.
            ++_busy;
            lock.unlock();
            try {
                work();
            } catch (...) {
                Engine::LogException(std::current_exception());
            }
            lock.lock();
            --_busy;
            if (_queue.empty() && _busy == 0) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    int _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

Pool& Instance() {
    static Pool pool(2);
    return pool;
}

}  // namespace

void ThreadPool::Run(std::function<void()> work) { Instance().Push(std::move(work)); }

void ThreadPool::WaitIdle() { Instance().WaitIdle(); }

}  // namespace Tasks
