// The engine's asynchronous operation: something that finishes later, polled by the frame loop.
//
// The one failure contract of every awaited operation (web requests, scene loads, the asset package
// manager's operations): a wait (Tasks::Await) resumes once the operation is done and then either yields
// it, when it succeeded, or raises its failure: an AsyncOperationException (or a kind derived from it, such
// as WebRequestException) whose message is the operation's error text, or the very error the operation met
// when it holds one (a scene that cannot be built). A cancelled wait raises Core::OperationCanceledException.
// The finished operation's own state (a status, an error text) stays readable as well; it never contradicts
// the wait.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"

namespace Engine {

// The failure that a wait for an unsuccessful operation raises; its message is the operation's error text.
class AsyncOperationException : public Core::Exception {
public:
    using Core::Exception::Exception;
};

// An operation that finishes on the main thread; waiters poll IsDone() once per update step.
class AsyncOperation : public Core::RefObject {
public:
    // True once the operation has finished, successfully or not.
    virtual bool IsDone() const = 0;
    // Progress from 0 to 1; 1 once done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Called by a waiter after IsDone() turned true: raises the operation's failure, if it failed.
    virtual void ThrowIfFailed() const {}
    // Called when the waiter of an unfinished operation is cancelled; by default the operation runs on.
    virtual void Abort() {}
};

}  // namespace Engine
