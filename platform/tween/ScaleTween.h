// A scale animation of a transform, advanced by the frame loop.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace Tween {

// Animates a transform's scale from a start to an end value over a duration of frame time, in the
// update steps of the running application; main thread only.
class ScaleTween : public Core::RefObject {
public:
    // Use Scale(); public for Core::New.
    ScaleTween(std::weak_ptr<Engine::Transform> target, Engine::Vector3 end, double duration);

    // Sets the start value and applies it to the target at once.
    ScaleTween& From(Engine::Vector3 start);
    // Sets the easing curve.
    ScaleTween& SetEase(Ease ease);
    // Sets the callback that runs once, in the update step that completes the tween.
    ScaleTween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is, without completing it.
    void Kill() noexcept { _killed = true; }

    // True once the end value has been reached.
    bool IsComplete() const noexcept { return _complete; }
    // True while the tween still runs.
    bool IsActive() const noexcept { return !_complete && !_killed; }
    // Frame time run so far, in seconds.
    double Elapsed() const noexcept { return _elapsed; }

    // Advances by one frame; false once the tween no longer runs. Called by the frame loop.
    bool Advance(double deltaSeconds);

private:
    std::weak_ptr<Engine::Transform> _target;
    Engine::Vector3 _start;
    Engine::Vector3 _end;
    double _duration;
    double _elapsed = 0;
    Ease _ease = DefaultEase;
    std::function<void()> _onComplete;
    bool _complete = false;
    bool _killed = false;
};

// Starts a scale tween of target towards end over duration seconds, from the target's current scale.
// Raises Core::ArgumentNullException for a null target.
Core::Ref<ScaleTween> Scale(const Core::Ref<Engine::Transform>& target, Engine::Vector3 end, double duration);

}  // namespace Tween
