// The launcher's one byte descrambler, for the hot-update image, bundle decryption and the hot-update code.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ref.h"

namespace Aot {

// A byte array; held by Core::Ref where it may be absent.
using ByteArray = std::vector<std::uint8_t>;

// Descrambles (and, being its own inverse, scrambles) byte arrays.
class VorqDecryptionServices : public Core::RefObject {
public:
    VorqDecryptionServices() = default;

    // A new array of the same length: byte i XOR the low 8 bits of (i OR length). `bytes` is left unchanged;
    // a null `bytes` raises Core::NullReferenceException.
    static Core::Ref<ByteArray> Decrypt(const Core::Ref<const ByteArray>& bytes);
};

}  // namespace Aot
