#include "tools/PackageBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/scheme/VorqDecryptionScheme.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/base/Exceptions.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(PackageBuilder, GroupsAddressesIntoTaggedBundles) {
    struct Case {
        const char* address;
        const char* tag;
        const char* bundle;
    };
    const Case cases[] = {
        {"Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes", "Aot2Hot", "aot2hot.bundle"},
        {"Assets/Res/Tables/Item.csv", "Tables", "tables.bundle"},
        {"Assets/Res/loose.txt", "", "default.bundle"},
        {"Other/x", "", "default.bundle"},
    };
    for (const Case& c : cases) {
        auto [tag, bundle] = Tools::BundleOf(c.address);
        EXPECT_EQ(tag, c.tag) << c.address;
        EXPECT_EQ(bundle, c.bundle) << c.address;
    }
}

TEST(PackageBuilder, WritesAPackageThatReadsBackWithTheModuleScrambled) {
    fs::path root = fs::temp_directory_path() / ("builder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "content/Assets/Res/Aot2Hot/Scene");
    std::ofstream(root / "content/Assets/Res/Aot2Hot/Scene/S.scene") << "{\"name\":\"S\"}";
    std::ofstream(root / "content/Assets/Res/Aot2Hot/a.txt") << "hello";
    const std::string image =
        "\x7f"
        "ELF module image bytes";
    std::ofstream(root / "module.so", std::ios::binary) << image;

    Tools::PackageBuildRequest request;
    request.contentFolder = root / "content";
    request.moduleFile = root / "module.so";
    request.version = "1.2.3";
    request.outputFolder = root / "out";
    Tools::PackageBuildResult result = Tools::BuildPackage(request);

    EXPECT_EQ(result.moduleDigest, Files::Sha256Hex(Bytes(image)));
    EXPECT_EQ(Files::ReadWholeFile(root / "out" / Assets::VersionFileName("DefaultPackage")), "1.2.3");
    auto text = Files::ReadWholeFile(root / "out" / Assets::ManifestFileName("DefaultPackage", "1.2.3"));
    ASSERT_TRUE(text);
    Assets::PackageManifest manifest = Assets::ParseManifest(*text);
    ASSERT_EQ(manifest.files.size(), 1u);
    const Assets::ManifestFile& file = manifest.files[0];
    EXPECT_EQ(file.name, "aot2hot.bundle");
    EXPECT_TRUE(file.HasTag("Aot2Hot"));
    auto bundle = Files::ReadWholeFile(root / "out" / file.name);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->size(), file.size);
    EXPECT_EQ(Files::Sha256Hex(Bytes(*bundle)), file.sha256);

    auto where = manifest.Find("Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes");
    ASSERT_TRUE(where);
    std::string stored = bundle->substr(where->asset->offset, where->asset->size);
    std::string back(stored.size(), '\0');
    Aot::ScrambleInto(Bytes(stored), std::span(reinterpret_cast<std::uint8_t*>(back.data()), back.size()));
    EXPECT_NE(stored, image);
    EXPECT_EQ(back, image);
    auto a = manifest.Find("Assets/Res/Aot2Hot/a.txt");
    ASSERT_TRUE(a);
    EXPECT_EQ(bundle->substr(a->asset->offset, a->asset->size), "hello");
    fs::remove_all(root);
}

// A folder without a file (empty, or with empty folders only) is refused before anything is written, even
// with a module to add.
TEST(PackageBuilder, RefusesAContentFolderWithoutFiles) {
    fs::path root = fs::temp_directory_path() / ("builder-empty-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "module.so", std::ios::binary) << "\x7f"
                                                           "ELF";
    for (const char* inside : {"", "Assets/Res"}) {
        SCOPED_TRACE(inside);
        fs::create_directories(root / "content" / inside);
        Tools::PackageBuildRequest request;
        request.contentFolder = root / "content";
        request.moduleFile = root / "module.so";
        request.version = "1.0.0";
        request.outputFolder = root / "out";
        EXPECT_THROW(Tools::BuildPackage(request), Core::ArgumentException);
        EXPECT_FALSE(fs::exists(root / "out"));
    }
    fs::remove_all(root);
}

}  // namespace
