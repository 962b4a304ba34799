// Builds the remote form of a package from a content folder: version file, manifest and bundle files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/PackageManifest.h"

namespace Tools {

// What to build.
struct PackageBuildRequest {
    // Every file below this folder becomes an asset whose address is its path relative to the folder.
    std::filesystem::path contentFolder;
    // The hot-update module image, stored scrambled at `moduleAddress`; none for a package without one.
    std::optional<std::filesystem::path> moduleFile;
    std::string moduleAddress = "Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes";
    std::string packageName = "DefaultPackage";
    std::string version;
    // Where the version file, the manifest and the bundles are written.
    std::filesystem::path outputFolder;
};

// What was built.
struct PackageBuildResult {
    Assets::PackageManifest manifest;
    // SHA-256 of the module image before scrambling, empty without a module.
    std::string moduleDigest;
};

// The tag and bundle name of an address: "Assets/Res/<Group>/..." goes to "<group>.bundle" tagged
// <Group> (the group name in lowercase for the file); any other address to "default.bundle" without tags.
std::pair<std::string, std::string> BundleOf(std::string_view address);

// Builds the package. Raises Core::ArgumentException for a bad request (a content folder without a file
// among them) and Core::IOException when a file cannot be read or written.
PackageBuildResult BuildPackage(const PackageBuildRequest& request);

}  // namespace Tools
