// Waiting for engine operations and conditions inside a task.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/CancellationToken.h"
#include "platform/tasks/PendingResume.h"

namespace Tasks {

// Waits for an operation: completes at once when it is already done, otherwise resumes at the first update
// step that finds it done. Yields the operation after calling its ThrowIfFailed. A cancelled token aborts
// the operation and raises Core::OperationCanceledException.
template <std::derived_from<Engine::AsyncOperation> T>
class OperationAwaiter {
public:
    OperationAwaiter(Core::Ref<T> operation, Engine::CancellationToken token)
        : _operation(std::move(operation)), _token(std::move(token)) {
        if (!_operation) throw Core::ArgumentNullException(u"operation");
    }

    // The coroutine protocol: ready when done or cancelled; otherwise polled at each update step.
    bool await_ready() const { return _token.IsCancellationRequested() || _operation->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) {
        auto pending = PendingResume::Share(handle);
        Engine::Application::Current().AddUpdateStep([this, pending] {
            if (!_token.IsCancellationRequested() && !_operation->IsDone()) return true;
            pending->Resume();
            return false;
        });
    }
    Core::Ref<T> await_resume() const {
        if (_token.IsCancellationRequested()) {
            if (!_operation->IsDone()) _operation->Abort();
            throw Core::OperationCanceledException(u"The operation was canceled.");
        }
        _operation->ThrowIfFailed();
        return _operation;
    }

private:
    Core::Ref<T> _operation;
    Engine::CancellationToken _token;
};

// Waits for an operation, see OperationAwaiter.
template <std::derived_from<Engine::AsyncOperation> T>
OperationAwaiter<T> Await(Core::Ref<T> operation, Engine::CancellationToken token = {}) {
    return OperationAwaiter<T>(std::move(operation), std::move(token));
}

// Waits until a condition holds: tested at once, then once per update step.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition, Engine::CancellationToken token = {})
        : _condition(std::move(condition)), _token(std::move(token)) {
        if (!_condition) throw Core::ArgumentNullException(u"condition");
    }

    // The coroutine protocol: ready when the condition holds; otherwise tested at each update step.
    bool await_ready() const { return _token.IsCancellationRequested() || _condition(); }
    void await_suspend(std::coroutine_handle<> handle) {
        auto pending = PendingResume::Share(handle);
        Engine::Application::Current().AddUpdateStep([this, pending] {
            if (!_token.IsCancellationRequested() && !_condition()) return true;
            pending->Resume();
            return false;
        });
    }
    void await_resume() const { _token.ThrowIfCancellationRequested(); }

private:
    std::function<bool()> _condition;
    Engine::CancellationToken _token;
};

// Resumes at the next update step.
struct NextFrame {
    // The coroutine protocol: never ready; resumed by the next update step.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        auto pending = PendingResume::Share(handle);
        Engine::Application::Current().AddUpdateStep([pending] {
            pending->Resume();
            return false;
        });
    }
    void await_resume() const noexcept {}
};

// Moves the task to the main thread: completes at once there, otherwise resumes at the next update step.
struct SwitchToMainThread {
    // The coroutine protocol: ready on the main thread; otherwise posted to it.
    bool await_ready() const { return Engine::Application::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) {
        auto pending = PendingResume::Share(handle);
        Engine::Application::Post([pending] { pending->Resume(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace Tasks
