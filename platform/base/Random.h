// Core::Random: the platform's pseudo-random number generator.
#pragma once

#include <cstdint>
#include <random>

#include "platform/base/Ref.h"

namespace Core {

class Random : public RefObject {
public:
    // A generator seeded from the system's entropy source.
    Random();
    // A generator whose sequence is fixed by `seed`.
    explicit Random(std::int32_t seed);

    // A uniform integer in [0, maxValue); 0 when maxValue is 0; ArgumentOutOfRangeException when negative.
    std::int32_t Next(std::int32_t maxValue);
    // A uniform integer in [0, 2147483647).
    std::int32_t Next();

private:
    std::mt19937 _engine;
};

}  // namespace Core
