#include "platform/files/FileNames.h"

#include <fmt/format.h>

#include "platform/base/Exceptions.h"

namespace Files {

bool IsPlainFileName(std::string_view name) noexcept {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

void RequirePlainFileName(std::string_view name, std::string_view what) {
    if (!IsPlainFileName(name)) {
        throw Core::FormatException(fmt::format("{} is not a plain file name: \"{}\"", what, name));
    }
}

}  // namespace Files
