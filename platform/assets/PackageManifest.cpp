/*
 * Turns manifest JSON into a PackageManifest and back, and finds assets in it by address.
 * ParseManifest checks the root, passes each file entry to ReadFile, and then applies the rules
 * that span files: unique names, unique addresses and a bounded total size. The small readers
 * Member, Text, Count and Array check presence and type, and each fault ends in Fail, so a caller
 * gets a whole manifest or an exception. WriteManifest applies none of these checks.
 */
#include "platform/assets/PackageManifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/VersionText.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileNames.h"
#include "platform/files/Sha256.h"

namespace Assets {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view what) {
    throw Core::FormatException(fmt::format("bad package manifest: {}", what));
}

// The reference points into `object`, so the parsed root must outlive its use.
const Json& Member(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) Fail(fmt::format("missing \"{}\"", key));
    return *it;
}

std::string Text(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_string()) Fail(fmt::format("\"{}\" is not a string", key));
    return value.get<std::string>();
}

std::uint64_t Count(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    // The parser stores an integer without a sign as unsigned, so -1, 1.0 and a number too large
    // for 64 bits are all refused here.
    if (!value.is_number_unsigned()) Fail(fmt::format("\"{}\" is not a non-negative integer", key));
    return value.get<std::uint64_t>();
}

const Json& Array(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_array()) Fail(fmt::format("\"{}\" is not an array", key));
    return value;
}

ManifestFile ReadFile(const Json& entry) {
    if (!entry.is_object()) Fail("a file entry is not an object");
    ManifestFile file;
    file.name = Text(entry, "name");
    Files::RequirePlainFileName(file.name, "manifest file name");
    file.size = Count(entry, "size");
    file.sha256 = Text(entry, "sha256");
    if (!Files::IsSha256Hex(file.sha256)) Fail(fmt::format("file \"{}\" has a bad sha256", file.name));
    // The list must be present even when it has no elements; a missing "tags" or "assets" is a
    // fault.
    for (const Json& tag : Array(entry, "tags")) {
        if (!tag.is_string()) Fail(fmt::format("file \"{}\" has a tag that is not a string", file.name));
        file.tags.push_back(tag.get<std::string>());
    }
    for (const Json& item : Array(entry, "assets")) {
        if (!item.is_object()) Fail(fmt::format("file \"{}\" has an asset that is not an object", file.name));
        ManifestAsset asset{Text(item, "address"), Count(item, "offset"), Count(item, "size")};
        // Comparing the offset first keeps the subtraction from wrapping, and no sum can overflow.
        // In a file of 100 bytes, offset 90 with size 20 fails because 20 > 10, while offset 100
        // with size 0 passes.
        if (asset.offset > file.size || asset.size > file.size - asset.offset) {
            Fail(fmt::format("asset \"{}\" lies outside file \"{}\"", asset.address, file.name));
        }
        file.assets.push_back(std::move(asset));
    }
    return file;
}

}  // namespace

bool ManifestFile::HasTag(std::string_view tag) const noexcept {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Scans the files in order and returns the first match. The pointers in the result lead into
// `files`, so they hold only while this manifest lives and its vectors stay unchanged.
std::optional<AssetLocation> PackageManifest::Find(std::string_view address) const noexcept {
    for (const ManifestFile& file : files) {
        for (const ManifestAsset& asset : file.assets) {
            if (asset.address == address) return AssetLocation{&file, &asset};
        }
    }
    return std::nullopt;
}

PackageManifest ParseManifest(std::string_view json) {
    // The false argument turns parse exceptions off; bad text gives a discarded value instead,
    // which Fail reports as a FormatException.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) Fail("not valid JSON");
    if (!root.is_object()) Fail("not a JSON object");
    PackageManifest manifest;
    manifest.package = Text(root, "package");
    manifest.version = Text(root, "version");
    // The version becomes part of the manifest's file name, so it is checked before anyone can
    // build a name from it.
    if (!IsSafeVersionText(manifest.version)) Fail(fmt::format("bad version \"{}\"", manifest.version));
    std::set<std::string, std::less<>> names;
    std::set<std::string, std::less<>> addresses;
    // Downloads count their bytes in signed 64 bits, so the files together must fit there.
    constexpr auto maxTotal = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t total = 0;
    for (const Json& entry : Array(root, "files")) {
        ManifestFile file = ReadFile(entry);
        if (!names.insert(file.name).second) Fail(fmt::format("file \"{}\" is listed twice", file.name));
        // `total` never exceeds `maxTotal`, so the subtraction cannot wrap, whereas adding first
        // could overflow for a huge size.
        if (file.size > maxTotal - total) Fail(fmt::format("file \"{}\" makes the package too large", file.name));
        total += file.size;
        // The set spans all files: an address in two files would make Find hide the second one.
        for (const ManifestAsset& asset : file.assets) {
            if (!addresses.insert(asset.address).second) {
                Fail(fmt::format("address \"{}\" is listed twice", asset.address));
            }
        }
        manifest.files.push_back(std::move(file));
    }
    return manifest;
}

std::string WriteManifest(const PackageManifest& manifest) {
    // Starts as an explicit array because a default Json is null, which Array would refuse when a
    // manifest without files is read back.
    Json files = Json::array();
    for (const ManifestFile& file : manifest.files) {
        Json assets = Json::array();
        for (const ManifestAsset& asset : file.assets) {
            assets.push_back({{"address", asset.address}, {"offset", asset.offset}, {"size", asset.size}});
        }
        files.push_back({{"name", file.name},
                         {"size", file.size},
                         {"sha256", file.sha256},
                         {"tags", file.tags},
                         {"assets", std::move(assets)}});
    }
    Json root = {{"package", manifest.package}, {"version", manifest.version}, {"files", std::move(files)}};
    return root.dump(2) + "\n";
}

}  // namespace Assets
