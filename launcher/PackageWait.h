// Waiting for an operation of the asset package manager inside a boot stage.
#pragma once

#include <coroutine>

#include "platform/assets/PackageOperation.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/tasks/Await.h"

namespace Aot {

// Waits for `operation` and yields whether it succeeded. A failure counts the same whether the wait
// raises it or the finished operation reports a status other than succeeded.
template <std::derived_from<Assets::PackageOperation> T>
class SucceededAwaiter {
public:
    explicit SucceededAwaiter(Core::Ref<T> operation) : _operation(operation), _inner(std::move(operation), {}) {}

    bool await_ready() const { return _inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) { _inner.await_suspend(handle); }
    bool await_resume() const {
        try {
            _inner.await_resume();
        } catch (const Core::Exception&) {
            return false;
        }
        return _operation->Status() == Assets::OperationStatus::Succeeded;
    }

private:
    Core::Ref<T> _operation;
    Tasks::OperationAwaiter<T> _inner;
};

// co_await Succeeded(op): true when op succeeded.
template <std::derived_from<Assets::PackageOperation> T>
SucceededAwaiter<T> Succeeded(Core::Ref<T> operation) {
    return SucceededAwaiter<T>(std::move(operation));
}

}  // namespace Aot
