// Ownership of a suspended coroutine until it is resumed.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace Tasks {

// Resumes a suspended coroutine once; destroys it instead when dropped unresumed (an application that
// ends with waits still pending), so that no frame leaks.
class PendingResume {
public:
    explicit PendingResume(std::coroutine_handle<> handle) noexcept : _handle(handle) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    ~PendingResume() {
        if (_handle) _handle.destroy();
    }

    // Resumes the coroutine; later calls do nothing.
    void Resume() {
        if (auto h = std::exchange(_handle, {})) h.resume();
    }

    // A shared holder, for callbacks that must be copyable.
    static std::shared_ptr<PendingResume> Share(std::coroutine_handle<> handle) {
        return std::make_shared<PendingResume>(handle);
    }

private:
    std::coroutine_handle<> _handle;
};

}  // namespace Tasks
