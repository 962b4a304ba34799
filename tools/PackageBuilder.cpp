#include "tools/PackageBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "launcher/scheme/VorqDecryptionScheme.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/assets/VersionText.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileNames.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"

namespace Tools {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::optional<std::string> text = Files::ReadWholeFile(path);
    if (!text) throw Core::IOException(fmt::format("cannot read {}", path.string()));
    return {text->begin(), text->end()};
}

struct Bundle {
    std::string tag;
    std::string content;
    std::vector<Assets::ManifestAsset> assets;
};

}  // namespace

std::pair<std::string, std::string> BundleOf(std::string_view address) {
    constexpr std::string_view prefix = "Assets/Res/";
    if (address.starts_with(prefix)) {
        std::string_view rest = address.substr(prefix.size());
        std::size_t slash = rest.find('/');
        if (slash != std::string_view::npos && slash > 0) {
            std::string group(rest.substr(0, slash));
            std::string file = group;
            std::transform(file.begin(), file.end(), file.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return {group, file + ".bundle"};
        }
    }
    return {"", "default.bundle"};
}

PackageBuildResult BuildPackage(const PackageBuildRequest& request) {
    Files::RequirePlainFileName(request.packageName, "package name");
    if (!Assets::IsSafeVersionText(request.version)) {
        throw Core::ArgumentException(fmt::format("bad version text \"{}\"", request.version), "version");
    }
    std::map<std::string, std::vector<std::uint8_t>> assets;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(request.contentFolder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string address = std::filesystem::relative(entry.path(), request.contentFolder).generic_string();
        assets[address] = ReadBytes(entry.path());
    }
    if (ec) throw Core::IOException(fmt::format("cannot list {}: {}", request.contentFolder.string(), ec.message()));
    // A package without content is a wrong folder given, not something to publish.
    if (assets.empty()) {
        throw Core::ArgumentException(
            fmt::format("the content folder {} holds no file", request.contentFolder.string()), "contentFolder");
    }

    PackageBuildResult result;
    if (request.moduleFile) {
        std::vector<std::uint8_t> image = ReadBytes(*request.moduleFile);
        result.moduleDigest = Files::Sha256Hex(image);
        std::vector<std::uint8_t> stored(image.size());
        Aot::ScrambleInto(image, stored);
        assets[request.moduleAddress] = std::move(stored);
    }

    std::map<std::string, Bundle> bundles;
    for (auto& [address, bytes] : assets) {
        auto [tag, file] = BundleOf(address);
        Bundle& bundle = bundles[file];
        bundle.tag = tag;
        bundle.assets.push_back({address, bundle.content.size(), bytes.size()});
        bundle.content.append(bytes.begin(), bytes.end());
    }

    result.manifest.package = request.packageName;
    result.manifest.version = request.version;
    for (auto& [name, bundle] : bundles) {
        Assets::ManifestFile file{name, bundle.content.size(), Files::Sha256Hex(bundle.content), {}, bundle.assets};
        if (!bundle.tag.empty()) file.tags.push_back(bundle.tag);
        Files::WriteFileAtomically(request.outputFolder / name, bundle.content);
        result.manifest.files.push_back(std::move(file));
    }
    Files::WriteFileAtomically(request.outputFolder / Assets::ManifestFileName(request.packageName, request.version),
                               Assets::WriteManifest(result.manifest));
    Files::WriteFileAtomically(request.outputFolder / Assets::VersionFileName(request.packageName), request.version);
    return result;
}

}  // namespace Tools
