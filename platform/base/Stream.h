// Core::Stream: a sequence of bytes that can be read, written, flushed and closed.
//
// Single-byte reads and writes are inline and cheap: a stream exposes a window of its own buffer
// through one cursor and two limits, and ReadByte / WriteByte touch only that window. The virtual
// operations run only when the window is used up, which is also where a closed stream or a stream that
// cannot read or write reports its failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/Ref.h"

namespace Core {

class Stream : public RefObject {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() override = default;

    // Whether the stream supports reading; false once closed.
    virtual bool CanRead() const = 0;
    // Whether the stream supports writing; false once closed.
    virtual bool CanWrite() const = 0;
    // Whether Length, Position and SetPosition are supported; false once closed.
    virtual bool CanSeek() const = 0;

    // Number of bytes in the stream; NotSupportedException when the stream cannot seek.
    virtual std::int64_t Length() = 0;
    // Current position in bytes from the start.
    virtual std::int64_t Position() = 0;
    // Moves to `position`; ArgumentOutOfRangeException below 0.
    virtual void SetPosition(std::int64_t position) = 0;

    // The next byte, or -1 at the end of the stream.
    int ReadByte() {
        if (_cursor < _readLimit) return *_cursor++;
        return ReadByteSlow();
    }
    // Writes one byte at the current position.
    void WriteByte(std::uint8_t value) {
        if (_cursor < _writeLimit) {
            *_cursor++ = value;
            return;
        }
        WriteByteSlow(value);
    }
    // Reads up to buffer.size() bytes; returns how many were read, 0 only at the end of the stream.
    std::size_t Read(std::span<std::uint8_t> buffer);
    // Writes all of `bytes`.
    void Write(std::span<const std::uint8_t> bytes);
    // Sends buffered bytes to the underlying device.
    virtual void Flush() = 0;
    // Flushes and releases the stream; later reads and writes fail with ObjectDisposedException.
    // Closing twice does nothing.
    void Close();
    // Whether Close has run.
    bool IsClosed() const noexcept { return _closed; }

protected:
    // Reads into `buffer` once the window is used up; may refill the window. Returns 0 at the end.
    virtual std::size_t ReadCore(std::span<std::uint8_t> buffer) = 0;
    // Writes `bytes` once the window is full; may provide a new window.
    virtual void WriteCore(std::span<const std::uint8_t> bytes) = 0;
    // Releases the device; called once, by Close.
    virtual void CloseCore() = 0;
    // Throws ObjectDisposedException when closed.
    void ThrowIfClosed() const;
    // Closes from a derived destructor, where failures cannot be reported.
    void CloseQuietly() noexcept;

    // The window: bytes in [_cursor, _readLimit) can be read and [_cursor, _writeLimit) written in place.
    std::uint8_t* _cursor = nullptr;
    std::uint8_t* _readLimit = nullptr;
    std::uint8_t* _writeLimit = nullptr;

private:
    int ReadByteSlow();
    void WriteByteSlow(std::uint8_t value);

    bool _closed = false;
};

}  // namespace Core
