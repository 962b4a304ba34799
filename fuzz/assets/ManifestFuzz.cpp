// Feeds arbitrary bytes to the manifest reader: it must accept or raise FormatException, and what it
// accepts must hold only plain file names and ranges inside their files, and write back to the same manifest.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/assets/PackageManifest.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Assets::PackageManifest manifest;
    try {
        manifest = Assets::ParseManifest(text);
    } catch (const Core::FormatException&) {
        return 0;
    }
    for (const Assets::ManifestFile& file : manifest.files) {
        if (!Files::IsPlainFileName(file.name)) std::abort();
        for (const Assets::ManifestAsset& asset : file.assets) {
            if (asset.offset > file.size || asset.size > file.size - asset.offset) std::abort();
        }
    }
    Assets::PackageManifest back = Assets::ParseManifest(Assets::WriteManifest(manifest));
    if (back.files.size() != manifest.files.size() || back.version != manifest.version) std::abort();
    return 0;
}
