/*
 * Judges names and version texts by their characters alone, without touching the disk.
 * RequirePlainFileName turns a refusal into an exception that quotes the name.
 */
#include "platform/assets/FileNames.h"

#include <fmt/format.h>

#include "platform/base/Exceptions.h"

namespace Assets {

bool IsPlainFileName(std::string_view name) noexcept {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // Both slashes are refused on every platform, so the answer never depends on where it
        // runs.
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    }
    return true;
}

void RequirePlainFileName(std::string_view name, std::string_view what) {
    if (!IsPlainFileName(name)) {
        throw Core::FormatException(fmt::format("{} is not a plain file name: \"{}\"", what, name));
    }
}

bool IsSafeVersionText(std::string_view version) noexcept {
    if (version.empty() || version.size() > 64 || version == "." || version == "..") return false;
    for (char c : version) {
        // Only ASCII passes, whatever the locale: "1.0-é" is refused.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace Assets
