// The names of the files that a remote package is made of, shared by the manager and the package builder.
#pragma once

#include <string>
#include <string_view>

namespace Assets {

// The file that holds the current version text of `package`.
inline std::string VersionFileName(std::string_view package) { return std::string(package) + ".version"; }

// The manifest of `package` at `version`.
inline std::string ManifestFileName(std::string_view package, std::string_view version) {
    return std::string(package) + "_" + std::string(version) + ".manifest.json";
}

}  // namespace Assets
