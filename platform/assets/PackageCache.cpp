/*
 * Answers from the disk as it is at each call, keeping only the folder and the package name in
 * memory. Downloads, unfinished downloads and manifests have a subfolder each, and the active
 * version lies beside them. Both savers go through WriteIfChanged.
 */
#include "platform/assets/PackageCache.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/assets/RemoteLayout.h"
#include "platform/assets/VersionText.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileNames.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"
#include "platform/files/WriterFiles.h"

namespace Assets {

namespace {

// Writes `bytes` to `path` unless the file there holds exactly them already: a boot that changes nothing in
// the cache writes nothing, and so needs no free space. A write first removes the temporary files that killed
// writers left beside `path`.
void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    // A file that cannot be read counts as different, so it is written anew.
    const std::optional<std::string> current = Files::ReadWholeFile(path);
    if (current && *current == bytes) return;
    Files::RemoveOrphanedWriterFiles(path.parent_path());
    Files::WriteFileAtomically(path, bytes);
}

}  // namespace

PackageCache::PackageCache(std::filesystem::path root, std::string package) : _package(std::move(package)) {
    // The name is checked before it is joined: root "cache" and package "main" give "cache/main".
    Files::RequirePlainFileName(_package, "package name");
    _folder = std::move(root) / _package;
}

void PackageCache::CreateFolder() const {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec)
        throw Core::IOException(fmt::format("cannot create the cache folder {}: {}", _folder.string(), ec.message()));
}

std::filesystem::path PackageCache::FilePath(std::string_view name) const {
    Files::RequirePlainFileName(name, "manifest file name");
    return _folder / "files" / std::string(name);
}

std::filesystem::path PackageCache::PartialPath(std::string_view name) const {
    Files::RequirePlainFileName(name, "manifest file name");
    return _folder / "partial" / std::string(name);
}

bool PackageCache::HasValidCopy(const ManifestFile& file) const {
    std::filesystem::path path = FilePath(file.name);
    std::error_code ec;
    // The size is compared first because it is cheap; only a file of the right length is hashed.
    // The digests are compared as text, so the manifest's must use the same letter case.
    if (std::filesystem::file_size(path, ec) != file.size || ec) return false;
    return Files::Sha256HexOfFile(path) == file.sha256;
}

std::optional<std::string> PackageCache::ActiveVersion() const {
    std::optional<std::string> text = Files::ReadWholeFile(_folder / VersionFileName(_package));
    // The text is not trimmed: "1.2\n" counts as no version. SaveActiveVersion adds no newline, so
    // its own files read back.
    if (!text || !IsSafeVersionText(*text)) return std::nullopt;
    return text;
}

void PackageCache::SaveActiveVersion(std::string_view version) const {
    WriteIfChanged(_folder / VersionFileName(_package), version);
}

std::optional<std::string> PackageCache::ManifestText(std::string_view version) const {
    // A bad version reads as not cached, whereas SaveManifestText raises for it.
    if (!IsSafeVersionText(version)) return std::nullopt;
    return Files::ReadWholeFile(_folder / "manifests" / ManifestFileName(_package, version));
}

void PackageCache::SaveManifestText(std::string_view version, std::string_view text) const {
    if (!IsSafeVersionText(version)) throw Core::FormatException(fmt::format("bad package version \"{}\"", version));
    WriteIfChanged(_folder / "manifests" / ManifestFileName(_package, version), text);
}

void PackageCache::ForgetManifest(std::string_view version) const {
    if (!IsSafeVersionText(version)) return;
    // Dropping a manifest that is already gone is no error. The downloaded files and the active
    // version stay.
    std::error_code ignored;
    std::filesystem::remove(_folder / "manifests" / ManifestFileName(_package, version), ignored);
}

}  // namespace Assets
