// Loads of every asset at an address and synchronous loads, from a package whose cache is filled beforehand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/assets/Package.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageManager.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Never asked: the package loads from its cache alone.
class NoHost : public Assets::IRemoteServices {
public:
    Core::String GetMainUrl(const Core::String&) override { return u""; }
    Core::String GetFallbackUrl(const Core::String&) override { return u""; }
};

// Package "P" at its cached active version: "b.bundle" holds A/x.txt and A/y.txt; the cached "c.bundle",
// which holds C/z.txt, is shorter than the manifest says.
class AssetLoadTest : public ::testing::Test {
protected:
    // The process id keeps two runs of the test program at the same time out of each other's
    // folder. Tests of one run share the path, so SetUp clears it before use.
    fs::path root = fs::temp_directory_path() / ("asset-load-test-" + std::to_string(::getpid()));
    Engine::Application app;
    Core::Ref<Assets::Package> package;

    void SetUp() override {
        fs::remove_all(root);
        // Twelve bytes: 0 to 4 are "hello", 5 is the space and 6 to 11 are "world!".
        const std::string bundle = "hello world!";
        Assets::PackageManifest manifest{"P",
                                         "1.0",
                                         {{"b.bundle", bundle.size(), Files::Sha256Hex(bundle), {}, {}},
                                          {"c.bundle", bundle.size(), Files::Sha256Hex(bundle), {}, {}}}};
        manifest.files[0].assets = {{"A/x.txt", 0, 5}, {"A/y.txt", 6, 6}};
        // This range fits into the five bytes that the cached c.bundle really has. The load can
        // therefore fail only because the file is not the twelve bytes the manifest lists, not
        // because the asset's range runs past the end of the file.
        manifest.files[1].assets = {{"C/z.txt", 0, 5}};
        Assets::PackageCache cache(root / "cache", "P");
        cache.CreateFolder();
        Files::WriteFileAtomically(cache.FilePath("b.bundle"), bundle);
        Files::WriteFileAtomically(cache.FilePath("c.bundle"), "hello");
        cache.SaveManifestText("1.0", Assets::WriteManifest(manifest));
        // With an active version saved, initialization takes the manifest from the cache, and no
        // test here has to update it from a host.
        cache.SaveActiveVersion("1.0");

        // The manager's state is static and outlives a test, so whatever is there is dropped
        // first. The settings are given before Initialize, and the package is created after it.
        Assets::PackageManager::Destroy();
        Assets::PackageManager::SetSettings({root / "cache", root / "builtin"});
        Assets::PackageManager::Initialize();
        package = Assets::PackageManager::CreatePackage(u"P");
        // The loads called on PackageManager itself go to the default package.
        Assets::PackageManager::SetDefaultPackage(package);
        auto initialized = package->InitializeAsync({Core::New<NoHost>(), nullptr, nullptr});
        app.Step(0.02);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a package
        // that is not ready.
        ASSERT_EQ(initialized->Status(), Assets::OperationStatus::Succeeded);
    }
    void TearDown() override {
        Assets::PackageManager::Destroy();
        fs::remove_all(root);
    }
};

// A failed handle says why, and a wait for it raises that reason.
void ExpectFailure(const Assets::AssetHandle& handle, const std::string& reason) {
    EXPECT_EQ(handle.Status(), Assets::OperationStatus::Failed);
    EXPECT_NE(handle.Error().ToUtf8().find(reason), std::string::npos) << handle.Error().ToUtf8();
    try {
        // This call has to leave by the exception; reaching the next line fails the test.
        handle.ThrowIfFailed();
        ADD_FAILURE() << "no failure raised";
    } catch (const Engine::AsyncOperationException& e) {
        EXPECT_EQ(e.Message(), handle.Error());
    }
    EXPECT_FALSE(handle.AssetObject());
}

// Each row sets either `text` or `reason`, and a null `text` sends both tests into their failure
// branch.
struct Case {
    const char* address;
    const char* text;    // the asset's text when the load succeeds
    const char* reason;  // part of the error text when it fails
};
constexpr Case cases[] = {
    {"A/y.txt", "world!", nullptr},
    {"A/none.txt", nullptr, "no asset at address A/none.txt"},
    {"C/z.txt", nullptr, "not the file of the manifest"},
};

TEST_F(AssetLoadTest, ASynchronousLoadIsFinishedWhenItReturns) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // No app.Step() runs in this test, so the call alone must finish the handle, whether the
        // load succeeds or fails.
        auto handle = package->LoadAssetSync(Core::String::FromUtf8(c.address));
        ASSERT_TRUE(handle->IsDone());
        if (c.text) {
            EXPECT_EQ(handle->Status(), Assets::OperationStatus::Succeeded);
            EXPECT_EQ(handle->GetAsset<Assets::TextAsset>()->text().ToUtf8(), c.text);
        } else {
            ExpectFailure(*handle, c.reason);
        }
    }
}

TEST_F(AssetLoadTest, LoadingAllAssetsAtAnAddressFinishesAtTheNextUpdateStep) {
    for (const bool byDefaultPackage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.address) + (byDefaultPackage ? " by the default package" : ""));
            const Core::String address = Core::String::FromUtf8(c.address);
            auto handle = byDefaultPackage ? Assets::PackageManager::LoadAllAssetsAsync(address)
                                           : package->LoadAllAssetsAsync(address, 1);
            // The test leaves open whether a failed load is already done before the step; it
            // checks only the state after it.
            if (!c.text) {
                app.Step(0.02);
                ExpectFailure(*handle, c.reason);
                EXPECT_TRUE(handle->AllAssetObjects().empty());
                continue;
            }
            // A load that will succeed must not be done yet here: the asset is there only after
            // the step.
            EXPECT_FALSE(handle->IsDone());
            app.Step(0.02);
            ASSERT_EQ(handle->Status(), Assets::OperationStatus::Succeeded);
            // The copied list holds its own references, so `text` stays valid when the handle is
            // released below.
            const auto assets = handle->AllAssetObjects();
            ASSERT_EQ(assets.size(), 1u);
            const auto text = std::dynamic_pointer_cast<Assets::TextAsset>(assets[0]);
            ASSERT_TRUE(text);
            EXPECT_EQ(text->text().ToUtf8(), c.text);
            handle->Release();
            EXPECT_TRUE(handle->AllAssetObjects().empty());
        }
    }
}

}  // namespace
