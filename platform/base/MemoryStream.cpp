/*
 * Keeps the stream's bytes in a vector and exposes part of it as a window of three pointers:
 * cursor, read limit and write limit. The cursor can run past the recorded length when bytes are
 * written through the window, so operations call Sync to catch up before they rely on the length.
 * A position past the length is held in _detachedPosition instead, with an empty window, until a
 * seek back or a write attaches it again.
 */
#include "platform/base/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/Exceptions.h"

namespace Core {
namespace {

// Positions and lengths stay within what a signed 32-bit count can describe.
constexpr std::size_t MaxLength = std::numeric_limits<std::int32_t>::max();

}  // namespace

MemoryStream::MemoryStream(std::span<const std::uint8_t> bytes) : _buffer(bytes.begin(), bytes.end()) {
    _length = _buffer.size();
    SetWindow(0);
}

std::int64_t MemoryStream::Length() {
    ThrowIfClosed();
    Sync();
    return static_cast<std::int64_t>(_length);
}

std::int64_t MemoryStream::Position() {
    ThrowIfClosed();
    if (_detachedPosition) return static_cast<std::int64_t>(*_detachedPosition);
    return _cursor - _buffer.data();
}

void MemoryStream::SetPosition(std::int64_t position) {
    ThrowIfClosed();
    if (position < 0 || static_cast<std::uint64_t>(position) > MaxLength) {
        throw ArgumentOutOfRangeException(u"position");
    }
    // Must come before the cursor moves: bytes written through the window are known only from the
    // cursor, and would drop out of the length.
    Sync();
    const auto target = static_cast<std::size_t>(position);
    if (target > _length) {
        _detachedPosition = target;
        _cursor = _readLimit = _writeLimit = _buffer.data();
        return;
    }
    _detachedPosition.reset();
    SetWindow(target);
}

// Being const, this cannot Sync, so it works out the length itself and leaves out the spare buffer
// space.
std::vector<std::uint8_t> MemoryStream::ToArray() const {
    return {_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(CurrentLength())};
}

std::size_t MemoryStream::ReadCore(std::span<std::uint8_t> buffer) {
    ThrowIfClosed();
    if (_detachedPosition) return 0;
    // Brings the read limit up to the cursor at least, so the subtraction below cannot go negative
    // and turn into a huge count.
    Sync();
    const auto count = std::min(buffer.size(), static_cast<std::size_t>(_readLimit - _cursor));
    if (count > 0) std::memcpy(buffer.data(), _cursor, count);
    _cursor += count;
    return count;
}

void MemoryStream::WriteCore(std::span<const std::uint8_t> bytes) {
    ThrowIfClosed();
    Sync();
    const std::size_t position = _detachedPosition.value_or(static_cast<std::size_t>(_cursor - _buffer.data()));
    // Subtracting from the maximum avoids overflow; the position never exceeds it.
    if (bytes.size() > MaxLength - position) throw IOException(u"Stream was too long.");
    const std::size_t end = position + bytes.size();
    if (end > _buffer.size()) {
        // Doubles the buffer, with a minimum of 256 bytes: a first write of 10 bytes gives 256,
        // and going past that gives 512. New bytes are zero, which fills any gap.
        _buffer.resize(std::min(MaxLength, std::max({end, _buffer.size() * 2, std::size_t{256}})));
    }
    if (!bytes.empty()) std::memcpy(_buffer.data() + position, bytes.data(), bytes.size());
    _detachedPosition.reset();
    _length = std::max(_length, end);
    // Comes last, since the resize may have moved the buffer and the read limit depends on the new
    // length.
    SetWindow(end);
}

void MemoryStream::Sync() noexcept {
    if (_detachedPosition || _cursor == nullptr) return;
    _length = CurrentLength();
    _readLimit = _buffer.data() + _length;
}

std::size_t MemoryStream::CurrentLength() const noexcept {
    if (_detachedPosition || _cursor == nullptr) return _length;
    return std::max(_length, static_cast<std::size_t>(_cursor - _buffer.data()));
}

void MemoryStream::SetWindow(std::size_t position) noexcept {
    _cursor = _buffer.data() + position;
    _readLimit = _buffer.data() + _length;
    _writeLimit = _buffer.data() + _buffer.size();
}

}  // namespace Core
