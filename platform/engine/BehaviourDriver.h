// The engine's side of a behaviour's life cycle (wake-up, start, update, destruction).
#pragma once

#include <exception>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FailureLog.h"

namespace Engine {

// Calls the life-cycle functions of behaviours, each at most once where the life cycle says so. A failure
// inside one is written to the log and does not stop the engine or the other behaviours.
class BehaviourDriver {
public:
    // Wakes a behaviour up once; other components are left alone.
    static void WakeUp(Component& component) {
        if (auto* b = dynamic_cast<Behaviour*>(&component); b && !b->_awake && !b->IsDestroyed()) {
            b->_awake = true;
            Guard([b] { b->Awake(); });
        }
    }
    // Runs start (the first time) and update of a woken, live behaviour.
    static void Update(Behaviour& b) {
        if (!b._awake || b.IsDestroyed()) return;
        if (!b._started) {
            b._started = true;
            Guard([&b] { b.Start(); });
            if (b.IsDestroyed()) return;
        }
        Guard([&b] { b.Update(); });
    }
    // Cancels a behaviour's token and runs its OnDestroy, once.
    static void Destroy(Component& component) {
        if (auto* b = dynamic_cast<Behaviour*>(&component); b && !b->IsDestroyed()) {
            b->_destroyed.Cancel();
            Guard([b] { b->OnDestroy(); });
        }
    }

private:
    template <typename F>
    static void Guard(F&& call) {
        try {
            call();
        } catch (...) {
            LogException(std::current_exception());
        }
    }
};

}  // namespace Engine
