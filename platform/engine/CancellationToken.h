// Cancellation shared between a source that cancels and the waits that observe it.
#pragma once

#include <atomic>
#include <memory>

namespace Engine {

// The observing side of a cancellation; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    // True once the source has cancelled.
    bool IsCancellationRequested() const noexcept { return _flag && _flag->load(std::memory_order_acquire); }
    // True when a source stands behind this token.
    bool CanBeCanceled() const noexcept { return _flag != nullptr; }
    // Raises Core::OperationCanceledException once cancelled.
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<const std::atomic<bool>> _flag;
};

// The cancelling side; thread-safe.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _flag(std::make_shared<std::atomic<bool>>(false)) {}

    // Cancels every token made from this source; later calls do nothing.
    void Cancel() noexcept { _flag->store(true, std::memory_order_release); }
    // True once cancelled.
    bool IsCancellationRequested() const noexcept { return _flag->load(std::memory_order_acquire); }
    // A token that observes this source.
    CancellationToken Token() const { return CancellationToken(_flag); }

private:
    std::shared_ptr<std::atomic<bool>> _flag;
};

}  // namespace Engine
