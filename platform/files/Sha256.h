// SHA-256 digests in lowercase hexadecimal, as the package manifest writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Files {

// An incremental SHA-256 computation.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    // Adds `bytes` to the digest.
    void Update(std::span<const std::uint8_t> bytes);
    // The digest of everything added so far, as 64 lowercase hexadecimal characters; ends the computation.
    std::string FinishHex();

private:
    struct State;
    std::unique_ptr<State> _state;
};

// The digest of `bytes` in lowercase hexadecimal.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
// The digest of the bytes of `text` (a file's content read as a string) in lowercase hexadecimal.
std::string Sha256Hex(std::string_view text);

// The digest of the file at `path`, or nothing when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path);

// True for 64 lowercase hexadecimal characters.
bool IsSha256Hex(std::string_view text) noexcept;

}  // namespace Files
