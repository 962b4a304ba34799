// The engine's asynchronous operation: something that finishes later, polled by the frame loop.
#pragma once

#include "platform/base/Ref.h"

namespace Engine {

// An operation that finishes on the main thread; waiters poll IsDone() once per update step.
class AsyncOperation : public Core::RefObject {
public:
    // True once the operation has finished, successfully or not.
    virtual bool IsDone() const = 0;
    // Progress from 0 to 1; 1 once done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Called by a waiter after IsDone() turned true: raises the operation's failure, if it reports one so.
    virtual void ThrowIfFailed() const {}
    // Called when the waiter of an unfinished operation is cancelled; by default the operation runs on.
    virtual void Abort() {}
};

}  // namespace Engine
