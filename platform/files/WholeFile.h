// Reading a file whole, and replacing a file's content so that no reader ever sees half of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

// Reads the whole file at `path`, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to `path` through a temporary name beside it that is this write's own (UniqueWriterPath),
// so that `path` holds either the old or the whole new content and writers of the same file at once never
// fail each other's writes. Raises Core::IOException on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files
