// A scripted component: wake-up, start, per-frame update, destruction with a cancellation token, and
// routines started by name.
#pragma once

#include <functional>
#include <map>

#include "platform/base/String.h"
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

    // Starts a fresh run of the routine registered under `methodName`. The run is called once per update
    // step of the running application, from the next one on, until it returns false, raises (the failure
    // is logged) or the component is destroyed. A name with no routine starts nothing, writes an error
    // line to the log and returns false. Raises Core::InvalidOperationException when no application runs.
    bool StartRoutine(const Core::String& methodName);

protected:
    // One run of a routine: called once per update step, true while it has more to do.
    using Routine = std::function<bool()>;
    // Registers (or replaces) what StartRoutine(methodName) starts; `make` gives each start its own run.
    void RegisterRoutine(Core::String methodName, std::function<Routine()> make);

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
    std::map<Core::String, std::function<Routine()>> _routines;
    bool _awake = false;
    bool _started = false;
};

}  // namespace Engine
