// A scripted component: wake-up, start, per-frame update and destruction with a cancellation token.
#pragma once

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Component.h"

namespace Engine {

// A component with a life cycle driven by the engine on the main thread.
class Behaviour : public Component {
public:
    // The token that is cancelled when this component is destroyed.
    CancellationToken destroyCancellationToken() const { return _destroyed.Token(); }
    // True once the component has been destroyed.
    bool IsDestroyed() const noexcept { return _destroyed.IsCancellationRequested(); }

protected:
    // Called once, when the component wakes up (scene load, or when added at run time).
    virtual void Awake() {}
    // Called once, before the first update the component receives.
    virtual void Start() {}
    // Called at every update step.
    virtual void Update() {}
    // Called once, when the component is destroyed, after its token has been cancelled.
    virtual void OnDestroy() {}

private:
    friend class BehaviourDriver;
    CancellationTokenSource _destroyed;
    bool _awake = false;
    bool _started = false;
};

}  // namespace Engine
