// The local cache of one package: its downloaded files, its manifests and its active version.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/PackageManifest.h"

namespace Assets {

// The cache folder of one package. Every name it joins to its folder has passed the plain-name check.
class PackageCache {
public:
    PackageCache(std::filesystem::path root, std::string package);

    // Makes the cache folder when it is not there yet. Raises Core::IOException when it cannot be made.
    void CreateFolder() const;

    // Where the package file `name` lives once downloaded.
    std::filesystem::path FilePath(std::string_view name) const;
    // Where the package file `name` is written while it downloads, outside the folder of the files.
    std::filesystem::path PartialPath(std::string_view name) const;
    // True when the cached copy of `file` is there with the manifest's size and digest.
    bool HasValidCopy(const ManifestFile& file) const;

    // The version last saved as active, or nothing.
    std::optional<std::string> ActiveVersion() const;
    // Saves `version` as the active version; writes nothing when it is already.
    void SaveActiveVersion(std::string_view version) const;
    // The manifest text cached for `version`, or nothing.
    std::optional<std::string> ManifestText(std::string_view version) const;
    // Caches the manifest text of `version`; writes nothing when the cache holds that text already.
    void SaveManifestText(std::string_view version, std::string_view text) const;
    // Drops the cached manifest of `version`, so that the next update fetches it from the hosts again.
    void ForgetManifest(std::string_view version) const;

private:
    std::filesystem::path _folder;
    std::string _package;
};

}  // namespace Assets
