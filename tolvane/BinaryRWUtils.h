// Tolvane::BinaryRWUtils: 32-bit integers in a variable-length form of 1 to 5 bytes.
//
// The value's 32 bits, taken as unsigned, are cut into groups of 7 bits, least significant first;
// every group but the last is a byte with bit 7 set. Signed values are not folded, so every negative
// value takes 5 bytes. Each byte goes through the writer's or reader's single-byte operation.
#pragma once

#include <cstdint>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "platform/base/Ref.h"

namespace Tolvane {

class BinaryRWUtils {
public:
    BinaryRWUtils() = delete;

    // Writes `val` in 1 to 5 bytes.
    static void WriteUIntV(Core::BinaryWriter& writer, std::uint32_t val) {
        while (val >= 0x80) {
            writer.Write(static_cast<std::uint8_t>((val & 0x7F) | 0x80));
            val >>= 7;
        }
        writer.Write(static_cast<std::uint8_t>(val));
    }
    // Writes the 32 bits of `val` as WriteUIntV does.
    static void WriteIntV(Core::BinaryWriter& writer, std::int32_t val) {
        WriteUIntV(writer, static_cast<std::uint32_t>(val));
    }
    // Reads one value; a fifth byte with bit 7 set is a FormatException "Format_Bad7BitInt32", raised
    // after exactly five bytes.
    static std::int32_t ReadIntV(Core::BinaryReader& reader) {
        std::uint32_t result = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = reader.ReadByte();
            result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
        }
        ThrowBadFormat();
    }
    // Reads one value as ReadIntV does, its 32 bits taken as unsigned.
    static std::uint32_t ReadUIntV(Core::BinaryReader& reader) { return static_cast<std::uint32_t>(ReadIntV(reader)); }

    // The same operations on a shared writer or reader; an absent one is a NullReferenceException.
    static void WriteUIntV(const Core::Ref<Core::BinaryWriter>& writer, std::uint32_t val) {
        WriteUIntV(Deref(writer), val);
    }
    static void WriteIntV(const Core::Ref<Core::BinaryWriter>& writer, std::int32_t val) {
        WriteIntV(Deref(writer), val);
    }
    static std::int32_t ReadIntV(const Core::Ref<Core::BinaryReader>& reader) { return ReadIntV(Deref(reader)); }
    static std::uint32_t ReadUIntV(const Core::Ref<Core::BinaryReader>& reader) { return ReadUIntV(Deref(reader)); }

private:
    [[noreturn]] static void ThrowBadFormat();
    [[noreturn]] static void ThrowNull();
    template <typename T>
    static T& Deref(const Core::Ref<T>& ref) {
        if (!ref) ThrowNull();
        return *ref;
    }
};

}  // namespace Tolvane
