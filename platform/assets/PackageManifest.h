// The manifest of a remote package: its version and every file with size, digest, tags and the assets it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

// One asset inside a package file: its address and the byte range that holds it.
struct ManifestAsset {
    std::string address;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// One file of the package as the remote hosts serve it.
struct ManifestFile {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
    std::vector<std::string> tags;
    std::vector<ManifestAsset> assets;

    // True when the file carries `tag`.
    bool HasTag(std::string_view tag) const noexcept;
};

// Where an asset lives: the file that holds it and its range there.
struct AssetLocation {
    const ManifestFile* file = nullptr;
    const ManifestAsset* asset = nullptr;
};

// A whole package manifest.
struct PackageManifest {
    std::string package;
    std::string version;
    std::vector<ManifestFile> files;

    // The file and range of the asset at `address`, or nothing when no file holds it.
    std::optional<AssetLocation> Find(std::string_view address) const noexcept;
};

// Reads a manifest from its JSON text. Raises Core::FormatException for text that is not a manifest, with
// a message that names the fault (a file name that is not plain, a bad digest, a range outside its file).
PackageManifest ParseManifest(std::string_view json);

// Writes the JSON text of `manifest`, which ParseManifest reads back.
std::string WriteManifest(const PackageManifest& manifest);

}  // namespace Assets
