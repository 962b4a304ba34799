/*
 * Wraps a Mersenne Twister engine, seeded from entropy or a given number, and draws integers from
 * it through one bounded method.
 */
#include "platform/base/Random.h"

#include <limits>

#include "platform/base/Exceptions.h"

namespace Core {

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(std::int32_t seed) : _engine(static_cast<std::uint32_t>(seed)) {}

std::int32_t Random::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw ArgumentOutOfRangeException(u"maxValue", u"'maxValue' must be greater than or equal to zero.");
    }
    // Zero and one return without drawing, so the engine's sequence does not advance.
    if (maxValue <= 1) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, maxValue - 1)(_engine);
}

std::int32_t Random::Next() { return Next(std::numeric_limits<std::int32_t>::max()); }

}  // namespace Core
