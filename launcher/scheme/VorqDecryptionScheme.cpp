#include "launcher/scheme/VorqDecryptionScheme.h"

#include <array>
#include <cstring>

namespace Aot {

void ScrambleInto(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) noexcept {
    const auto n = static_cast<std::uint32_t>(static_cast<std::int32_t>(in.size()));
    // The low byte of (i OR n) depends on the low byte of i only, so the masks repeat every 256 bytes.
    alignas(8) std::array<std::uint8_t, 256> mask{};
    for (std::uint32_t j = 0; j < 256; ++j)
        mask[j] = static_cast<std::uint8_t>((j | n) & 255u);

    const std::size_t size = in.size();
    std::size_t i = 0;
    for (; i + 256 <= size; i += 256) {
        for (std::size_t k = 0; k < 256; k += 8) {
            std::uint64_t word;
            std::uint64_t key;
            std::memcpy(&word, in.data() + i + k, 8);
            std::memcpy(&key, mask.data() + k, 8);
            word ^= key;
            std::memcpy(out.data() + i + k, &word, 8);
        }
    }
    for (; i < size; ++i)
        out[i] = in[i] ^ mask[i & 255];
}

}  // namespace Aot
