// The SDK's events: handlers that can be added and removed again, raised on the SDK's event thread.
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Ref.h"

namespace Ads {

// A handler of events with arguments Args: a method bound to its object. Two handlers are equal when they
// bind the same method to the same object, so that the handler added is the one removed.
template <typename Args>
class AdEventHandler {
public:
    // The handler that calls target->*Method(sender, args).
    template <auto Method, typename T>
    static AdEventHandler Of(const Core::Ref<T>& target) {
        return AdEventHandler(target, &Call<Method, T>);
    }

    // Calls the bound method.
    void operator()(const Core::Object& sender, const Core::Ref<Args>& args) const { _call(*_target, sender, args); }

    friend bool operator==(const AdEventHandler& a, const AdEventHandler& b) noexcept {
        return a._target == b._target && a._call == b._call;
    }

private:
    using Function = void (*)(Core::RefObject&, const Core::Object&, const Core::Ref<Args>&);

    AdEventHandler(Core::Ref<Core::RefObject> target, Function call) : _target(std::move(target)), _call(call) {}

    template <auto Method, typename T>
    static void Call(Core::RefObject& target, const Core::Object& sender, const Core::Ref<Args>& args) {
        (static_cast<T&>(target).*Method)(sender, args);
    }

    Core::Ref<Core::RefObject> _target;
    Function _call;
};

// One event of an event source; thread-safe. A handler added twice runs twice.
template <typename Args>
class AdEvent {
public:
    using Handler = AdEventHandler<Args>;

    // Appends a handler.
    void Add(Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.push_back(std::move(handler));
    }
    // Removes the last added copy of a handler; nothing when it was never added.
    void Remove(const Handler& handler) {
        std::lock_guard lock(_mutex);
        auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
    }
    // Removes every handler.
    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }
    // Runs the handlers present when it starts, in the order added.
    void Raise(const Core::Object& sender, const Core::Ref<Args>& args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _handlers;
        }
        for (const Handler& handler : handlers)
            handler(sender, args);
    }

private:
    mutable std::mutex _mutex;
    std::vector<Handler> _handlers;
};

}  // namespace Ads
