/*
 * Implements a buffered file stream over POSIX descriptors, with one buffer shared by reading and
 * writing. _use tells whether the window holds read-ahead or pending output, and the kernel's file
 * offset differs from the logical position accordingly. Switching direction, seeking or asking for
 * the length therefore first settles the window through FlushWrites, DropReadAhead or ResetWindow.
 * Requests at least as large as the buffer go straight to the file.
 */
#include "platform/base/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/Exceptions.h"

namespace Core {
namespace {

int OpenFlags(FileMode mode, FileAccess access) {
    const bool canWrite = (static_cast<int>(access) & 2) != 0;
    int flags = O_CLOEXEC;
    switch (access) {
        case FileAccess::Read:
            flags |= O_RDONLY;
            break;
        case FileAccess::Write:
            flags |= O_WRONLY;
            break;
        case FileAccess::ReadWrite:
            flags |= O_RDWR;
            break;
        default:
            throw ArgumentOutOfRangeException(u"access");
    }
    switch (mode) {
        case FileMode::CreateNew:
            flags |= O_CREAT | O_EXCL;
            break;
        case FileMode::Create:
            flags |= O_CREAT | O_TRUNC;
            break;
        case FileMode::Open:
            break;
        case FileMode::OpenOrCreate:
            flags |= O_CREAT;
            break;
        case FileMode::Truncate:
            flags |= O_TRUNC;
            break;
        case FileMode::Append:
            if (access != FileAccess::Write) throw ArgumentException(u"Append requires write-only access.", u"mode");
            flags |= O_CREAT | O_APPEND;
            break;
        default:
            throw ArgumentOutOfRangeException(u"mode");
    }
    // Creating or truncating counts as writing, so Create or OpenOrCreate with Read access is
    // refused before the file is touched.
    if (!canWrite && (flags & (O_CREAT | O_TRUNC)) != 0) {
        throw ArgumentException(u"The file mode needs write access.", u"mode");
    }
    return flags;
}

}  // namespace

FileStream::FileStream(const std::filesystem::path& path, FileMode mode, FileAccess access, std::size_t bufferSize)
    : _path(path), _access(access), _buffer(std::max<std::size_t>(bufferSize, 1)) {
    const int flags = OpenFlags(mode, access);
    do {
        _fd = ::open(_path.c_str(), flags, 0666);
    } while (_fd < 0 && errno == EINTR);
    if (_fd < 0) Fail("open");
    // Appending writes land at the end whatever the offset, so the position starts there too.
    if (mode == FileMode::Append && ::lseek(_fd, 0, SEEK_END) < 0) {
        // close may overwrite errno, which Fail reads for its message.
        const int error = errno;
        ::close(_fd);
        errno = error;
        Fail("seek in");
    }
    ResetWindow();
}

std::int64_t FileStream::Length() {
    ThrowIfClosed();
    // Pending bytes are not in the file yet, so fstat would miss them.
    FlushWrites();
    struct stat info {};
    if (::fstat(_fd, &info) != 0) Fail("stat");
    return info.st_size;
}

std::int64_t FileStream::Position() {
    ThrowIfClosed();
    const std::int64_t offset = FileOffset();
    // After a 4096-byte fill from offset 0 with 100 bytes consumed, the offset is 4096 and the
    // position 4096 - 3996 = 100. Pending writes are added instead, as the offset has not reached
    // them.
    if (_use == BufferUse::Reading) return offset - (_readLimit - _cursor);
    if (_use == BufferUse::Writing) return offset + (_cursor - _buffer.data());
    return offset;
}

void FileStream::SetPosition(std::int64_t position) {
    ThrowIfClosed();
    if (position < 0) throw ArgumentOutOfRangeException(u"position");
    FlushWrites();
    // Read-ahead can be dropped without seeking back, since SEEK_SET does not depend on the
    // current offset.
    ResetWindow();
    if (::lseek(_fd, position, SEEK_SET) < 0) Fail("seek in");
}

void FileStream::Flush() {
    ThrowIfClosed();
    FlushWrites();
}

std::size_t FileStream::ReadCore(std::span<std::uint8_t> buffer) {
    ThrowIfClosed();
    if (!CanRead()) throw NotSupportedException(u"Stream does not support reading.");
    FlushWrites();
    // Unread bytes are discarded here without moving the offset back, so the read window must be
    // used up before this call.
    ResetWindow();
    if (buffer.size() >= _buffer.size()) return ReadFile(buffer);
    const std::size_t filled = ReadFile(_buffer);
    if (filled == 0) return 0;
    _use = BufferUse::Reading;
    _readLimit = _buffer.data() + filled;
    // May return fewer bytes than asked for; 0 for a nonempty request means end of file.
    const std::size_t count = std::min(buffer.size(), filled);
    std::memcpy(buffer.data(), _cursor, count);
    _cursor += count;
    return count;
}

void FileStream::WriteCore(std::span<const std::uint8_t> bytes) {
    ThrowIfClosed();
    if (!CanWrite()) throw NotSupportedException(u"Stream does not support writing.");
    // Must come before any write, so that the bytes land at the logical position and not after the
    // read-ahead.
    DropReadAhead();
    FlushWrites();
    if (bytes.size() >= _buffer.size()) {
        WriteFile(bytes);
        return;
    }
    _use = BufferUse::Writing;
    _writeLimit = _buffer.data() + _buffer.size();
    // Fits, because the window was just emptied and the size is below the buffer's.
    std::memcpy(_cursor, bytes.data(), bytes.size());
    _cursor += bytes.size();
}

void FileStream::CloseCore() {
    // The descriptor is given up before closing, so a failed close is not repeated on a number the
    // system may have reused. Nothing is flushed here; pending bytes must be written beforehand.
    const int fd = std::exchange(_fd, -1);
    if (::close(fd) != 0 && errno != EINTR) Fail("close");
}

void FileStream::FlushWrites() {
    if (_use != BufferUse::Writing) return;
    const std::span<const std::uint8_t> pending(_buffer.data(), static_cast<std::size_t>(_cursor - _buffer.data()));
    // Resetting moves only the pointers, so the pending span stays valid. Doing it first means a
    // throwing write leaves an empty window and the same bytes are not sent twice.
    ResetWindow();
    WriteFile(pending);
}

void FileStream::DropReadAhead() {
    if (_use != BufferUse::Reading) return;
    const std::ptrdiff_t unread = _readLimit - _cursor;
    ResetWindow();
    if (unread > 0 && ::lseek(_fd, -unread, SEEK_CUR) < 0) Fail("seek in");
}

void FileStream::ResetWindow() noexcept {
    _use = BufferUse::None;
    _cursor = _readLimit = _writeLimit = _buffer.data();
}

std::size_t FileStream::ReadFile(std::span<std::uint8_t> buffer) {
    for (;;) {
        const ssize_t count = ::read(_fd, buffer.data(), buffer.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) Fail("read");
    }
}

void FileStream::WriteFile(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(_fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("write");
        }
        // write may accept only part: of 10000 bytes with 4096 taken, the loop goes on with 5904.
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

std::int64_t FileStream::FileOffset() const {
    const off_t offset = ::lseek(_fd, 0, SEEK_CUR);
    if (offset < 0) Fail("seek in");
    return offset;
}

void FileStream::Fail(const char* action) const {
    // errno is read first, before the string building below can change it.
    const std::string reason = std::system_category().message(errno);
    throw IOException("Could not " + std::string(action) + " '" + _path.string() + "': " + reason);
}

}  // namespace Core
