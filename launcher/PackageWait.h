// Waiting inside a boot stage for an operation of the asset package manager whose failure ends the boot.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>

#include "platform/assets/PackageOperation.h"
#include "platform/base/Ref.h"
#include "platform/tasks/Await.h"

namespace Aot {

// Waits for `operation` and yields whether it succeeded. Its failure, which the wait raises as
// Engine::AsyncOperationException (the contract of Engine::AsyncOperation), calls `onFailure` and yields
// false; any other error raised there passes on to the stage.
template <std::derived_from<Assets::PackageOperation> T>
class PackageWait {
public:
    PackageWait(Core::Ref<T> operation, std::function<void()> onFailure)
        : _inner(std::move(operation), {}), _onFailure(std::move(onFailure)) {}

    // The coroutine protocol, as Tasks::OperationAwaiter.
    bool await_ready() const { return _inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) { _inner.await_suspend(handle); }
    bool await_resume() const {
        try {
            _inner.await_resume();
        } catch (const Engine::AsyncOperationException&) {
            _onFailure();
            return false;
        }
        return true;
    }

private:
    Tasks::OperationAwaiter<T> _inner;
    std::function<void()> _onFailure;
};

}  // namespace Aot
