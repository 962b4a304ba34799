#include "platform/assets/PackageCache.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/assets/FileNames.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/assets/Sha256.h"
#include "platform/base/Exceptions.h"

namespace Assets {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".write";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            throw Core::IOException(fmt::format("cannot write {}", path.string()));
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw Core::IOException(fmt::format("cannot write {}", path.string()));
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

namespace {

// Writes `bytes` to `path` unless the file there holds exactly them already: a boot that changes nothing in
// the cache writes nothing, and so needs no free space.
void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    const std::optional<std::string> current = ReadWholeFile(path);
    if (current && *current == bytes) return;
    WriteFileAtomically(path, bytes);
}

}  // namespace

PackageCache::PackageCache(std::filesystem::path root, std::string package) : _package(std::move(package)) {
    RequirePlainFileName(_package, "package name");
    _folder = std::move(root) / _package;
}

std::filesystem::path PackageCache::FilePath(std::string_view name) const {
    RequirePlainFileName(name, "manifest file name");
    return _folder / "files" / std::string(name);
}

std::filesystem::path PackageCache::PartialPath(std::string_view name) const {
    RequirePlainFileName(name, "manifest file name");
    return _folder / "partial" / std::string(name);
}

bool PackageCache::HasValidCopy(const ManifestFile& file) const {
    std::filesystem::path path = FilePath(file.name);
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != file.size || ec) return false;
    return Sha256HexOfFile(path) == file.sha256;
}

std::optional<std::string> PackageCache::ActiveVersion() const {
    std::optional<std::string> text = ReadWholeFile(_folder / VersionFileName(_package));
    if (!text || !IsSafeVersionText(*text)) return std::nullopt;
    return text;
}

void PackageCache::SaveActiveVersion(std::string_view version) const {
    WriteIfChanged(_folder / VersionFileName(_package), version);
}

std::optional<std::string> PackageCache::ManifestText(std::string_view version) const {
    if (!IsSafeVersionText(version)) return std::nullopt;
    return ReadWholeFile(_folder / "manifests" / ManifestFileName(_package, version));
}

void PackageCache::SaveManifestText(std::string_view version, std::string_view text) const {
    if (!IsSafeVersionText(version)) throw Core::FormatException(fmt::format("bad package version \"{}\"", version));
    WriteIfChanged(_folder / "manifests" / ManifestFileName(_package, version), text);
}

void PackageCache::ForgetManifest(std::string_view version) const {
    if (!IsSafeVersionText(version)) return;
    std::error_code ignored;
    std::filesystem::remove(_folder / "manifests" / ManifestFileName(_package, version), ignored);
}

}  // namespace Assets
