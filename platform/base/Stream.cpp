#include "platform/base/Stream.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/base/Exceptions.h"

namespace Core {

std::size_t Stream::Read(std::span<std::uint8_t> buffer) {
    const auto inWindow =
        std::min(buffer.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(_readLimit - _cursor, 0)));
    if (inWindow > 0) {
        std::memcpy(buffer.data(), _cursor, inWindow);
        _cursor += inWindow;
    }
    if (inWindow == buffer.size()) return inWindow;
    return inWindow + ReadCore(buffer.subspan(inWindow));
}

void Stream::Write(std::span<const std::uint8_t> bytes) {
    const auto inWindow =
        std::min(bytes.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(_writeLimit - _cursor, 0)));
    if (inWindow > 0) {
        std::memcpy(_cursor, bytes.data(), inWindow);
        _cursor += inWindow;
    }
    if (inWindow < bytes.size()) WriteCore(bytes.subspan(inWindow));
}

void Stream::Close() {
    if (_closed) return;
    // The device is released even when the last flush fails; the first failure is the one reported.
    std::exception_ptr failure;
    try {
        if (CanWrite()) Flush();
    } catch (...) {
        failure = std::current_exception();
    }
    _closed = true;
    _cursor = _readLimit = _writeLimit = nullptr;
    try {
        CloseCore();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

void Stream::CloseQuietly() noexcept {
    try {
        Close();
    } catch (...) {
        // A destructor has nobody to report a failed flush or close to.
    }
}

void Stream::ThrowIfClosed() const {
    if (_closed) throw ObjectDisposedException(u"Cannot access a closed stream.");
}

int Stream::ReadByteSlow() {
    std::uint8_t value = 0;
    return ReadCore({&value, 1}) == 1 ? value : -1;
}

void Stream::WriteByteSlow(std::uint8_t value) { WriteCore({&value, 1}); }

}  // namespace Core
