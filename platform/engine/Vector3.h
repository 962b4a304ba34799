// A three-component vector of the scene model (positions, scales).
#pragma once

namespace Engine {

// Three floats; compares exactly.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // A vector with all three components equal to v.
    static constexpr Vector3 Uniform(float v) { return {v, v, v}; }
    // The linear blend of a and b at t (0 gives a, 1 gives b).
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

}  // namespace Engine
