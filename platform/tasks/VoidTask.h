// The fire-and-forget task: a coroutine that nobody awaits.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>

#include "platform/base/Ref.h"
#include "platform/engine/FailureLog.h"

namespace Tasks {

// The handle of a fire-and-forget coroutine. The coroutine runs synchronously to its first wait, resumes on
// the main thread at update steps, and writes an exception that escapes it to the engine log.
class VoidTask {
public:
    struct promise_type;

    // Drops the handle, stating that nobody waits for the task.
    void Forget() const noexcept {}

    // The coroutine protocol: starts at once, frees itself at the end, logs what escapes.
    struct promise_type {
        promise_type() = default;
        // A member coroutine of a reference type keeps its object alive until it ends.
        template <typename Self, typename... Args>
        explicit promise_type(Self& self, Args&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<Self>, Core::RefObject>)
                _self = self.weak_from_this().lock();
        }

        VoidTask get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Engine::LogException(std::current_exception()); }

    private:
        std::shared_ptr<const Core::RefObject> _self;
    };
};

}  // namespace Tasks
