#include "platform/base/BinaryWriter.h"

#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "platform/base/Exceptions.h"

namespace Core {
namespace {

Ref<Stream> CheckedOutput(Ref<Stream> output) {
    if (!output) throw ArgumentNullException(u"output");
    if (!output->CanWrite()) throw ArgumentException(u"Stream was not writable.", u"output");
    return output;
}

}  // namespace

BinaryWriter::BinaryWriter(Ref<Stream> output) : BinaryWriter(std::move(output), Detail::Utf8WithoutMark()) {}

BinaryWriter::BinaryWriter(Ref<Stream> output, Ref<Encoding> encoding, bool leaveOpen)
    : _stream(CheckedOutput(std::move(output))),
      _out(_stream.get()),
      _encoding(std::move(encoding)),
      _leaveOpen(leaveOpen) {
    if (!_encoding) throw ArgumentNullException(u"encoding");
}

BinaryWriter::~BinaryWriter() {
    try {
        Close();
    } catch (...) {
        // A destructor has nobody to report a failed flush to.
    }
}

void BinaryWriter::Write(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }

void BinaryWriter::Write(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::Write(char16_t value) {
    std::array<std::uint8_t, 4> bytes{};
    const std::size_t count = _encoding->GetCharBytes(value, bytes);
    Out().Write(std::span(bytes.data(), count));
}

void BinaryWriter::Write(const String& value) {
    if (value.IsNull()) throw ArgumentNullException(u"value");
    Stream& out = Out();
    _scratch.clear();
    _encoding->GetBytes(value.View(), _scratch);
    if (_scratch.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ArgumentOutOfRangeException(u"value", u"The string is too long to be written.");
    }
    Write7BitEncodedInt(static_cast<std::int32_t>(_scratch.size()));
    out.Write(_scratch);
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    Stream& out = Out();
    auto bits = static_cast<std::uint32_t>(value);
    while (bits >= 0x80) {
        out.WriteByte(static_cast<std::uint8_t>(bits | 0x80));
        bits >>= 7;
    }
    out.WriteByte(static_cast<std::uint8_t>(bits));
}

void BinaryWriter::Close() {
    if (_out == nullptr) return;
    const Ref<Stream> stream = std::exchange(_stream, nullptr);
    _out = nullptr;
    if (_leaveOpen) {
        if (!stream->IsClosed()) stream->Flush();
    } else {
        stream->Close();
    }
}

void BinaryWriter::ThrowClosed() { throw ObjectDisposedException(u"Cannot write to a closed BinaryWriter."); }

}  // namespace Core
