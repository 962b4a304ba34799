// Core::StreamReader: a text reader that decodes a byte stream, detecting a byte-order mark.
//
// The reader owns its stream: closing or destroying the reader closes the stream unless it was made
// with leaveOpen. With byte-order-mark detection on, a leading mark of UTF-8, UTF-16 (either byte
// order) or UTF-32 (either byte order) is skipped and switches the decoding to that encoding; the
// preamble of the given encoding is skipped as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Encoding.h"
#include "platform/base/Stream.h"
#include "platform/base/TextReader.h"

namespace Core {

class StreamReader final : public TextReader {
public:
    // A reader over `stream` that reads through a buffer of `bufferSize` bytes. An absent stream is an
    // ArgumentNullException, an unreadable one an ArgumentException, a buffer size of 0 an
    // ArgumentOutOfRangeException.
    explicit StreamReader(Ref<Stream> stream, Ref<Encoding> encoding = Encoding::UTF8(),
                          bool detectEncodingFromByteOrderMarks = true, std::size_t bufferSize = 1024,
                          bool leaveOpen = false);
    ~StreamReader() override;

    int Peek() override;
    int Read() override;
    std::size_t Read(std::span<char16_t> buffer) override;
    String ReadLine() override;
    String ReadToEnd() override;
    void Close() override;

    // The encoding the text is decoded with: the given one, or the one a byte-order mark named.
    const Ref<Encoding>& CurrentEncoding() const noexcept { return _encoding; }
    // The stream read from; null once closed.
    const Ref<Stream>& BaseStream() const noexcept { return _stream; }
    // Whether the whole text has been read.
    bool EndOfStream();

private:
    // Decodes more bytes into the text buffer; false at the end of the stream.
    bool Fill();
    // Reads the first bytes, skips a byte-order mark or preamble, and sets up the decoder.
    void Start();
    void ThrowIfClosed() const;

    Ref<Stream> _stream;
    Ref<Encoding> _encoding;
    std::unique_ptr<Decoder> _decoder;
    std::vector<std::uint8_t> _bytes;
    std::u16string _text;
    std::size_t _next = 0;
    bool _detect;
    bool _leaveOpen;
    bool _started = false;
    bool _ended = false;
    bool _closed = false;
};

}  // namespace Core
