#include "platform/engine/MainThread.h"

#include "platform/engine/FailureLog.h"

namespace Engine {

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

}  // namespace Engine
