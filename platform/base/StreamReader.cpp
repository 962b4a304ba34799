#include "platform/base/StreamReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/Exceptions.h"

namespace Core {
namespace {

struct Mark {
    std::span<const std::uint8_t> bytes;
    const Ref<Encoding>& (*encoding)();
};

// The UTF-32 little-endian mark begins with the UTF-16 little-endian one, so it is tried first.
constexpr std::uint8_t Utf32LeMark[] = {0xFF, 0xFE, 0x00, 0x00};
constexpr std::uint8_t Utf32BeMark[] = {0x00, 0x00, 0xFE, 0xFF};
constexpr std::uint8_t Utf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr std::uint8_t Utf16LeMark[] = {0xFF, 0xFE};
constexpr std::uint8_t Utf16BeMark[] = {0xFE, 0xFF};
const Mark Marks[] = {
    {Utf32LeMark, &Encoding::UTF32},   {Utf32BeMark, &Encoding::BigEndianUTF32},   {Utf8Mark, &Encoding::UTF8},
    {Utf16LeMark, &Encoding::Unicode}, {Utf16BeMark, &Encoding::BigEndianUnicode},
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return !prefix.empty() && bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

Ref<Stream> CheckedStream(Ref<Stream> stream) {
    if (!stream) throw ArgumentNullException(u"stream");
    if (!stream->CanRead()) throw ArgumentException(u"Stream was not readable.", u"stream");
    return stream;
}

}  // namespace

StreamReader::StreamReader(Ref<Stream> stream, Ref<Encoding> encoding, bool detectEncodingFromByteOrderMarks,
                           std::size_t bufferSize, bool leaveOpen)
    : _stream(CheckedStream(std::move(stream))),
      _encoding(std::move(encoding)),
      _detect(detectEncodingFromByteOrderMarks),
      _leaveOpen(leaveOpen) {
    if (!_encoding) throw ArgumentNullException(u"encoding");
    if (bufferSize == 0) throw ArgumentOutOfRangeException(u"bufferSize", u"The buffer size must be positive.");
    _bytes.resize(bufferSize);
}

StreamReader::~StreamReader() {
    try {
        Close();
    } catch (...) {
        // A destructor has nobody to report a failed close to.
    }
}

int StreamReader::Peek() {
    ThrowIfClosed();
    if (_next == _text.size() && !Fill()) return -1;
    return _text[_next];
}

int StreamReader::Read() {
    ThrowIfClosed();
    if (_next == _text.size() && !Fill()) return -1;
    return _text[_next++];
}

std::size_t StreamReader::Read(std::span<char16_t> buffer) {
    ThrowIfClosed();
    std::size_t count = 0;
    while (count < buffer.size() && (_next < _text.size() || Fill())) {
        const std::size_t n = std::min(buffer.size() - count, _text.size() - _next);
        std::copy_n(_text.data() + _next, n, buffer.data() + count);
        _next += n;
        count += n;
    }
    return count;
}

String StreamReader::ReadLine() {
    ThrowIfClosed();
    if (_next == _text.size() && !Fill()) return {};
    std::u16string line;
    for (;;) {
        const auto begin = _text.begin() + static_cast<std::ptrdiff_t>(_next);
        const auto end = std::find_if(begin, _text.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; });
        line.append(begin, end);
        _next = static_cast<std::size_t>(end - _text.begin());
        if (end != _text.end()) {
            const char16_t lineEnd = _text[_next++];
            // Peek may refill the buffer; _next then points into the new text.
            if (lineEnd == u'\r' && Peek() == u'\n') ++_next;
            return String(line);
        }
        if (!Fill()) return String(line);
    }
}

String StreamReader::ReadToEnd() {
    ThrowIfClosed();
    std::u16string text;
    while (_next < _text.size() || Fill()) {
        text.append(_text, _next);
        _next = _text.size();
    }
    return String(text);
}

void StreamReader::Close() {
    if (_closed) return;
    _closed = true;
    const Ref<Stream> stream = std::exchange(_stream, nullptr);
    if (!_leaveOpen) stream->Close();
}

bool StreamReader::EndOfStream() { return Peek() < 0; }

bool StreamReader::Fill() {
    _text.clear();
    _next = 0;
    if (!_started) {
        _started = true;
        Start();
    }
    while (_text.empty() && !_ended) {
        const std::size_t count = _stream->Read(_bytes);
        _decoder->Decode(std::span(_bytes.data(), count), count == 0, _text);
        _ended = count == 0;
    }
    return !_text.empty();
}

void StreamReader::Start() {
    std::array<std::uint8_t, 4> head{};
    std::size_t filled = 0;
    while (filled < head.size()) {
        const std::size_t count = _stream->Read(std::span(head).subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    const std::span<const std::uint8_t> bytes(head.data(), filled);
    std::size_t skip = 0;
    if (_detect) {
        for (const Mark& mark : Marks) {
            if (StartsWith(bytes, mark.bytes)) {
                _encoding = mark.encoding();
                skip = mark.bytes.size();
                break;
            }
        }
    }
    if (skip == 0 && StartsWith(bytes, _encoding->Preamble())) skip = _encoding->Preamble().size();
    _decoder = _encoding->GetDecoder();
    _decoder->Decode(bytes.subspan(skip), false, _text);
}

void StreamReader::ThrowIfClosed() const {
    if (_closed) throw ObjectDisposedException(u"Cannot read from a closed TextReader.");
}

}  // namespace Core
