/*
 * Moves a transform's scale from start to end, one frame at a time. Scale creates the tween and
 * registers an update step that holds it and calls Advance until that returns false. The target is
 * held weakly, so a tween whose transform is gone ends itself as killed, without the callback.
 */
#include "platform/tween/ScaleTween.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"

namespace Tween {

ScaleTween::ScaleTween(std::weak_ptr<Engine::Transform> target, Engine::Vector3 end, double duration)
    : _target(std::move(target)), _end(end), _duration(duration) {
    if (auto t = _target.lock()) _start = t->localScale;
}

ScaleTween& ScaleTween::From(Engine::Vector3 start) {
    _start = start;
    if (auto t = _target.lock()) t->localScale = start;
    return *this;
}

ScaleTween& ScaleTween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

ScaleTween& ScaleTween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool ScaleTween::Advance(double deltaSeconds) {
    if (!IsActive()) return false;
    auto target = _target.lock();
    if (!target) {
        _killed = true;
        return false;
    }
    _elapsed += deltaSeconds;
    const bool done = _elapsed >= _duration;
    // Half a second into a two-second tween t is 0.25, which the default curve turns into 0.25 *
    // 1.75 = 0.4375.
    const float t = done ? 1.0f : static_cast<float>(_elapsed / _duration);
    target->localScale = done ? _end : Engine::Vector3::Lerp(_start, _end, Evaluate(_ease, t));
    if (!done) return true;
    // Set before the callback runs, so that the callback already sees the tween as complete and
    // inactive.
    _complete = true;
    if (_onComplete) _onComplete();
    return false;
}

Core::Ref<ScaleTween> Scale(const Core::Ref<Engine::Transform>& target, Engine::Vector3 end, double duration) {
    if (!target) throw Core::ArgumentNullException(u"target");
    auto tween = Core::New<ScaleTween>(target, end, std::max(duration, 0.0));
    Engine::Application::Current().AddUpdateStep(
        [tween] { return tween->Advance(Engine::Application::Current().DeltaTime()); });
    return tween;
}

}  // namespace Tween
