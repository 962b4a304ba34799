// Core::BinaryWriter: writes primitive values and strings to a stream as little-endian bytes.
//
// Every value goes to the stream at once (the writer keeps no buffer of its own). A string is the
// 7-bit encoded count of its bytes in the writer's encoding, then those bytes. Releasing the writer
// flushes the stream and closes it unless the writer was made with leaveOpen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/base/Encoding.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/String.h"

namespace Core {

class BinaryWriter final : public RefObject {
public:
    // A writer with UTF-8 without a byte-order mark. An absent stream is an ArgumentNullException, one
    // that cannot be written an ArgumentException.
    explicit BinaryWriter(Ref<Stream> output);
    // A writer with `encoding` for chars and strings; an absent encoding is an ArgumentNullException.
    BinaryWriter(Ref<Stream> output, Ref<Encoding> encoding, bool leaveOpen = false);
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    ~BinaryWriter() override;

    // One byte.
    void Write(std::uint8_t value) { Out().WriteByte(value); }
    // 01 for true, 00 for false.
    void Write(bool value) { Write(static_cast<std::uint8_t>(value ? 1 : 0)); }
    // One byte, two's complement.
    void Write(std::int8_t value) { Write(static_cast<std::uint8_t>(value)); }
    // Two, four or eight bytes, little-endian.
    void Write(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value)); }
    void Write(std::uint16_t value) { WriteLittleEndian(value); }
    void Write(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) { WriteLittleEndian(value); }
    void Write(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
    void Write(std::uint64_t value) { WriteLittleEndian(value); }
    // IEEE 754 binary32 and binary64, little-endian.
    void Write(float value);
    void Write(double value);
    // The encoding's bytes of the one code unit; a surrogate is an ArgumentException and writes nothing.
    void Write(char16_t value);
    // The 7-bit encoded byte count, then the bytes; a null string is an ArgumentNullException.
    void Write(const String& value);
    // The bytes as they are.
    void Write(std::span<const std::uint8_t> bytes) { Out().Write(bytes); }
    // Other argument types would convert silently (a text pointer to bool); they are refused.
    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_pointer_v<T>
    void Write(T) = delete;

    // `value` as unsigned groups of 7 bits, least significant first, bit 7 set on all but the last.
    void Write7BitEncodedInt(std::int32_t value);
    // Flushes the stream.
    void Flush() { Out().Flush(); }
    // Flushes, and closes the stream unless leaveOpen; later writes fail with ObjectDisposedException.
    void Close();
    // The stream written to; null once closed.
    const Ref<Stream>& BaseStream() const noexcept { return _stream; }

private:
    Stream& Out() const {
        if (_out == nullptr) ThrowClosed();
        return *_out;
    }
    [[noreturn]] static void ThrowClosed();
    template <typename U>
    void WriteLittleEndian(U value) {
        std::uint8_t bytes[sizeof(U)];
        for (std::size_t i = 0; i < sizeof(U); ++i)
            bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
        Out().Write(bytes);
    }

    Ref<Stream> _stream;
    Stream* _out;
    Ref<Encoding> _encoding;
    bool _leaveOpen;
    std::vector<std::uint8_t> _scratch;
};

}  // namespace Core
