// Core::MemoryStream: a readable, writable, seekable stream over a growable byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Stream.h"

namespace Core {

class MemoryStream final : public Stream {
public:
    // An empty stream that grows as it is written.
    MemoryStream() = default;
    // A stream holding a copy of `bytes`, positioned at the start; it can be written and grows too.
    explicit MemoryStream(std::span<const std::uint8_t> bytes);
    ~MemoryStream() override { CloseQuietly(); }

    bool CanRead() const override { return !IsClosed(); }
    bool CanWrite() const override { return !IsClosed(); }
    bool CanSeek() const override { return !IsClosed(); }
    std::int64_t Length() override;
    std::int64_t Position() override;
    // A position beyond the end reads nothing; a write there fills the gap with zero bytes.
    void SetPosition(std::int64_t position) override;
    void Flush() override { Sync(); }

    // A copy of the stream's bytes, from the start to its length; also available after Close.
    std::vector<std::uint8_t> ToArray() const;

protected:
    std::size_t ReadCore(std::span<std::uint8_t> buffer) override;
    void WriteCore(std::span<const std::uint8_t> bytes) override;
    void CloseCore() override {}

private:
    // Folds the bytes written through the window into the length and widens the read window to it.
    void Sync() noexcept;
    std::size_t CurrentLength() const noexcept;
    void SetWindow(std::size_t position) noexcept;

    std::vector<std::uint8_t> _buffer;
    std::size_t _length = 0;
    // Set while the position lies beyond the buffer; the window is empty then.
    std::optional<std::size_t> _detachedPosition;
};

}  // namespace Core
