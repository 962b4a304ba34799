#include "platform/base/BinaryReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Utf.h"

namespace Core {
namespace {

// Bytes gathered per step while reading a counted block, so that a large count read from bad input
// costs memory only in step with the bytes that really follow it.
constexpr std::size_t Chunk = 4096;
// Strings up to this many bytes are read through a buffer on the stack.
constexpr std::size_t ShortString = 256;

Ref<Stream> CheckedInput(Ref<Stream> input) {
    if (!input) throw ArgumentNullException(u"input");
    if (!input->CanRead()) throw ArgumentException(u"Stream was not readable.", u"input");
    return input;
}

}  // namespace

BinaryReader::BinaryReader(Ref<Stream> input) : BinaryReader(std::move(input), Detail::Utf8WithoutMark()) {}

BinaryReader::BinaryReader(Ref<Stream> input, Ref<Encoding> encoding, bool leaveOpen)
    : _stream(CheckedInput(std::move(input))),
      _in(_stream.get()),
      _encoding(std::move(encoding)),
      _leaveOpen(leaveOpen) {
    if (!_encoding) throw ArgumentNullException(u"encoding");
}

BinaryReader::~BinaryReader() {
    try {
        Close();
    } catch (...) {
        // A destructor has nobody to report a failed close to.
    }
}

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

char16_t BinaryReader::ReadChar() {
    std::array<std::uint8_t, 4> bytes{};
    const std::size_t head = _encoding->MinCharBytes();
    ReadExactly(std::span(bytes.data(), head));
    const std::size_t length = std::min(_encoding->CharSequenceLength(std::span(bytes.data(), head)), bytes.size());
    ReadExactly(std::span(bytes.data() + head, length - head));
    const String text = _encoding->GetString(std::span(bytes.data(), length));
    if (text.Length() == 1) return text[0];
    if (text.Length() == 2 && Utf::IsHighSurrogate(text[0]) && Utf::IsLowSurrogate(text[1])) {
        throw FormatException(u"A character beyond U+FFFF cannot be read as one char.");
    }
    return 0xFFFD;
}

String BinaryReader::ReadString() {
    const std::int32_t count = Read7BitEncodedInt();
    if (count < 0) {
        throw IOException("BinaryReader encountered an invalid string length of " + std::to_string(count) +
                          " characters.");
    }
    if (count == 0) return String::Empty();
    if (static_cast<std::size_t>(count) <= ShortString) {
        std::array<std::uint8_t, ShortString> buffer;
        const std::span<std::uint8_t> bytes(buffer.data(), static_cast<std::size_t>(count));
        ReadExactly(bytes);
        return _encoding->GetString(bytes);
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(static_cast<std::size_t>(count));
    if (bytes.size() < static_cast<std::size_t>(count)) ThrowEndOfStream();
    return _encoding->GetString(bytes);
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    Stream& in = In();
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < count) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(Chunk, count - start));
        const std::size_t got = in.Read(std::span(bytes).subspan(start));
        bytes.resize(start + got);
        if (got == 0) break;
    }
    return bytes;
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
    }
    throw FormatException(u"Format_Bad7BitInt32");
}

void BinaryReader::Close() {
    if (_in == nullptr) return;
    const Ref<Stream> stream = std::exchange(_stream, nullptr);
    _in = nullptr;
    if (!_leaveOpen) stream->Close();
}

void BinaryReader::ReadExactly(std::span<std::uint8_t> buffer) {
    Stream& in = In();
    while (!buffer.empty()) {
        const std::size_t got = in.Read(buffer);
        if (got == 0) ThrowEndOfStream();
        buffer = buffer.subspan(got);
    }
}

void BinaryReader::ThrowClosed() { throw ObjectDisposedException(u"Cannot read from a closed BinaryReader."); }

void BinaryReader::ThrowEndOfStream() { throw EndOfStreamException(u"Unable to read beyond the end of the stream."); }

}  // namespace Core
