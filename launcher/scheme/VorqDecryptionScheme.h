// The launcher's byte scrambling scheme, over plain byte spans, for the descrambler and the package builder.
#pragma once

#include <cstdint>
#include <span>

namespace Aot {

// Writes the scrambled (or, the scheme being its own inverse, descrambled) form of `in` to `out`, which has
// the same length: out[i] = in[i] XOR the low 8 bits of (i OR n), n the length as a 32-bit integer.
void ScrambleInto(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) noexcept;

}  // namespace Aot
