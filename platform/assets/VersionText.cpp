/*
 * Checks version texts against a fixed ASCII set, independent of locale: "1.2.0-beta" passes,
 * while "1/2", "1 2" and any non-ASCII byte fail.
 */
#include "platform/assets/VersionText.h"

namespace Assets {

bool IsSafeVersionText(std::string_view version) noexcept {
    if (version.empty() || version.size() > 64 || version == "." || version == "..") return false;
    for (char c : version) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace Assets
