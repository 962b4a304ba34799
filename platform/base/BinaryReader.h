// Core::BinaryReader: reads primitive values and strings from a stream as little-endian bytes.
//
// The counterpart of BinaryWriter. Running out of bytes is an EndOfStreamException. A length read from
// the stream never decides an allocation on its own: bytes are gathered as they arrive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Encoding.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/String.h"

namespace Core {

class BinaryReader final : public RefObject {
public:
    // A reader with UTF-8. An absent stream is an ArgumentNullException, an unreadable one an
    // ArgumentException.
    explicit BinaryReader(Ref<Stream> input);
    // A reader with `encoding` for chars and strings; an absent encoding is an ArgumentNullException.
    BinaryReader(Ref<Stream> input, Ref<Encoding> encoding, bool leaveOpen = false);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    ~BinaryReader() override;

    // One byte.
    std::uint8_t ReadByte() {
        const int value = In().ReadByte();
        if (value < 0) ThrowEndOfStream();
        return static_cast<std::uint8_t>(value);
    }
    // One byte; any non-zero byte is true.
    bool ReadBoolean() { return ReadByte() != 0; }
    // One byte, two's complement.
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    // Two, four or eight bytes, little-endian.
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>()); }
    std::uint16_t ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>()); }
    std::uint32_t ReadUInt32() { return ReadLittleEndian<std::uint32_t>(); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>()); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian<std::uint64_t>(); }
    // IEEE 754 binary32 and binary64, little-endian.
    float ReadSingle();
    double ReadDouble();
    // One character: the bytes of its sequence as the encoding's first bytes announce it. Malformed bytes
    // give U+FFFD; a character beyond U+FFFF is a FormatException, as it needs two code units.
    char16_t ReadChar();
    // A 7-bit encoded byte count, then that many bytes decoded. A negative count is an IOException.
    String ReadString();
    // Up to `count` bytes; fewer only at the end of the stream.
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    // A value written by BinaryWriter::Write7BitEncodedInt; a fifth byte with bit 7 set is a FormatException.
    std::int32_t Read7BitEncodedInt();
    // Closes the stream unless leaveOpen; later reads fail with ObjectDisposedException.
    void Close();
    // The stream read from; null once closed.
    const Ref<Stream>& BaseStream() const noexcept { return _stream; }

private:
    Stream& In() const {
        if (_in == nullptr) ThrowClosed();
        return *_in;
    }
    [[noreturn]] static void ThrowClosed();
    [[noreturn]] static void ThrowEndOfStream();
    // Fills `buffer` completely or fails with EndOfStreamException.
    void ReadExactly(std::span<std::uint8_t> buffer);
    template <typename U>
    U ReadLittleEndian() {
        std::uint8_t bytes[sizeof(U)];
        ReadExactly(bytes);
        U value = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
        return value;
    }

    Ref<Stream> _stream;
    Stream* _in;
    Ref<Encoding> _encoding;
    bool _leaveOpen;
};

}  // namespace Core
