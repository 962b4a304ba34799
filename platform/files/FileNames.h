// The check on names that come from outside (a manifest, a resource request) before any path is built from them.
#pragma once

#include <string_view>

namespace Files {

// True for a name that stays inside the folder it is joined to: not empty, not "." or "..", no path
// separator, no control character (NUL included), no drive or absolute form.
bool IsPlainFileName(std::string_view name) noexcept;

// Raises Core::FormatException naming `name` (and what it is, `what`) when it is not a plain file name.
void RequirePlainFileName(std::string_view name, std::string_view what);

}  // namespace Files
