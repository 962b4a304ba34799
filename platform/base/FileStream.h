// Core::FileStream: a buffered stream over a file of the local file system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/base/Stream.h"

namespace Core {

// How a file is opened.
enum class FileMode {
    CreateNew,     // a new file; fails when it exists
    Create,        // a new file, or an existing one truncated
    Open,          // an existing file; fails when it is missing
    OpenOrCreate,  // an existing file, or a new one
    Truncate,      // an existing file, truncated
    Append,        // an existing or new file, every write at its end (write access only)
};

// What a file stream may do with its file.
enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

class FileStream final : public Stream {
public:
    // Opens `path`; IOException when the file cannot be opened, ArgumentException for a mode that
    // contradicts the access. Reads and writes go through a buffer of `bufferSize` bytes.
    FileStream(const std::filesystem::path& path, FileMode mode, FileAccess access = FileAccess::ReadWrite,
               std::size_t bufferSize = 4096);
    ~FileStream() override { CloseQuietly(); }

    bool CanRead() const override { return !IsClosed() && (static_cast<int>(_access) & 1) != 0; }
    bool CanWrite() const override { return !IsClosed() && (static_cast<int>(_access) & 2) != 0; }
    bool CanSeek() const override { return !IsClosed(); }
    std::int64_t Length() override;
    std::int64_t Position() override;
    void SetPosition(std::int64_t position) override;
    void Flush() override;

    // The path the stream was opened with.
    const std::filesystem::path& Name() const noexcept { return _path; }

protected:
    std::size_t ReadCore(std::span<std::uint8_t> buffer) override;
    void WriteCore(std::span<const std::uint8_t> bytes) override;
    void CloseCore() override;

private:
    enum class BufferUse { None, Reading, Writing };

    // Writes the buffered bytes to the file and empties the buffer.
    void FlushWrites();
    // Moves the file offset back over read-ahead bytes not yet consumed and empties the buffer.
    void DropReadAhead();
    void ResetWindow() noexcept;
    std::size_t ReadFile(std::span<std::uint8_t> buffer);
    void WriteFile(std::span<const std::uint8_t> bytes);
    std::int64_t FileOffset() const;
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path _path;
    FileAccess _access;
    int _fd = -1;
    std::vector<std::uint8_t> _buffer;
    BufferUse _use = BufferUse::None;
};

}  // namespace Core
