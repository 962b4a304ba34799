// Easing curves of tweens.
#pragma once

namespace Tween {

// The curve that maps a tween's linear progress to its value progress.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The default curve of a new tween.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
constexpr float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace Tween
