// The launcher's one byte descrambler, for the hot-update image, bundle decryption and the hot-update code.
#pragma once

#include "platform/base/ByteArray.h"
#include "platform/base/Ref.h"

namespace Aot {

// Descrambles (and, being its own inverse, scrambles) byte arrays.
class VorqDecryptionServices : public Core::RefObject {
public:
    VorqDecryptionServices() = default;

    // A new array of the same length: byte i XOR the low 8 bits of (i OR length). `bytes` is left unchanged;
    // a null `bytes` raises Core::NullReferenceException.
    static Core::Ref<Core::ByteArray> Decrypt(const Core::Ref<const Core::ByteArray>& bytes);
};

}  // namespace Aot
