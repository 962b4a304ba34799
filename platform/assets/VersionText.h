// The check on a package version text that the remote hosts hand us before it joins a file name or a URL.
#pragma once

#include <string_view>

namespace Assets {

// True for a package version text that may appear inside a file name and a URL: 1 to 64 characters of
// letters, digits, '.', '_' and '-', and not "." or "..".
bool IsSafeVersionText(std::string_view version) noexcept;

}  // namespace Assets
