// The expected SHA-256 of the hot-update image, a setting of the build.
#pragma once

#include <string_view>

namespace Aot {

// The digest in lowercase hexadecimal; an image whose SHA-256 differs is never loaded. Defined by the
// executable that links the launcher (tolvane_aot2hot_digest, launcher/Aot2HotDigest.cmake).
std::string_view ExpectedAot2HotDigest() noexcept;

}  // namespace Aot
