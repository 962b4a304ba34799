// Checks on the names that a remote manifest or version file hands us before any path is built from them.
#pragma once

#include <string_view>

namespace Assets {

// True for a name that stays inside the folder it is joined to: not empty, not "." or "..", no path
// separator, no NUL, no drive or absolute form.
bool IsPlainFileName(std::string_view name) noexcept;

// Raises Core::FormatException naming `name` (and what it is, `what`) when it is not a plain file name.
void RequirePlainFileName(std::string_view name, std::string_view what);

// True for a package version text that may appear inside a file name and a URL: 1 to 64 characters of
// letters, digits, '.', '_' and '-', and not "." or "..".
bool IsSafeVersionText(std::string_view version) noexcept;

}  // namespace Assets
