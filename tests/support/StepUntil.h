// Driving a frame loop from a test until something has happened, with a real-time limit.
#pragma once

#include <chrono>
#include <thread>

namespace TestSupport {

// Calls step() (one frame) until done() holds or the time limit passes; returns done(). The limit only
// catches hangs: it is far above what any awaited event takes, even on a loaded machine. Sleeps a little
// between frames so that worker threads (transfers, servers) make progress.
template <typename Step, typename Done>
bool StepUntil(Step&& step, Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace TestSupport
