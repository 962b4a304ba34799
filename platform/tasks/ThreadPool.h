// Work run on worker threads, away from the main thread.
#pragma once

#include <functional>

namespace Tasks {

// The process-wide pool of worker threads.
class ThreadPool {
public:
    // Runs work on a worker thread and returns at once; a failure of the work is written to the engine log.
    static void Run(std::function<void()> work);
    // Blocks until every piece of work queued so far has finished.
    static void WaitIdle();
};

}  // namespace Tasks
