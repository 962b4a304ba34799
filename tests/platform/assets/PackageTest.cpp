// A package in host mode against a loopback host: version, manifest, tag download and loads by address.
#include "platform/assets/Package.h"
#include "platform/assets/PackageManifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/PackageManager.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"
#include "tests/platform/assets/LoopbackServer.h"
#include "tests/support/StepUntil.h"

namespace {

namespace fs = std::filesystem;

// Gives the same address for both hosts, so a further try asks the same server again.
class Remote : public Assets::IRemoteServices {
public:
    explicit Remote(std::string base) : _base(std::move(base)) {}
    Core::String GetMainUrl(const Core::String& f) override { return Core::String::FromUtf8(_base) + u"/" + f; }
    Core::String GetFallbackUrl(const Core::String& f) override { return GetMainUrl(f); }

private:
    std::string _base;
};

// Hands back the stored bytes in upper case, to show that loads go through it.
class UpperCase : public Assets::IDecryptionServices {
public:
    // Upper case keeps the length, so the offsets of the manifest still fit the changed bytes. The
    // file is read from the path in `info`, and the stream argument is left alone.
    Core::Ref<Assets::AssetBundle> LoadBundle(const Assets::DecryptFileInfo& info, Core::Ref<Core::Stream>&) override {
        std::string bytes = *Files::ReadWholeFile(info.fileLoadPath.ToUtf8());
        // The inner cast matters: toupper is undefined for a negative char.
        for (char& c : bytes)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return Core::New<Assets::AssetBundle>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    // Offers no asynchronous load. The test with this service calls LoadAssetAsync all the same,
    // so its bytes have to come through LoadBundle.
    Core::Ref<Assets::BundleLoadRequest> LoadBundleAsync(const Assets::DecryptFileInfo&,
                                                         Core::Ref<Core::Stream>&) override {
        return nullptr;
    }
};

// A remote package "P" at version "1.0": one bundle tagged "T" with two assets.
class PackageTest : public ::testing::Test {
protected:
    const std::string bundle = "hello world!";
    // The line end is part of what the host sends; the version that comes out must be "1.0"
    // without it.
    std::string version = "1.0\n";
    fs::path root = fs::temp_directory_path() / ("package-test-" + std::to_string(::getpid()));
    AssetsTest::LoopbackServer server;
    std::mutex mutex;
    // The value of the "t" parameter in the latest request for each file name.
    std::map<std::string, std::string> queries;
    // When not 0, the host sends a longer file up to this offset and holds the rest back until `released`.
    std::size_t heldFrom = 0;
    std::atomic<bool> released = false;
    Engine::Application app;

    void SetUp() override {
        fs::remove_all(root);
        Assets::PackageManifest manifest{
            "P", "1.0", {{"b.bundle", bundle.size(), Files::Sha256Hex(bundle), {"T"}, {}}}};
        manifest.files[0].assets = {{"A/x.txt", 0, 5}, {"A/y.txt", 6, 6}};
        // Nothing creates the "remote" folder beforehand; the write makes it.
        Files::WriteFileAtomically(root / "remote" / Assets::ManifestFileName("P", "1.0"),
                                   Assets::WriteManifest(manifest));
        Files::WriteFileAtomically(root / "remote" / "b.bundle", bundle);
        server.http.Get(R"(/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string name = req.matches[1];
            {
                std::lock_guard lock(mutex);
                // httplib gives an empty string when the request has no such parameter, so a name
                // with an empty value was asked for without a time stamp.
                queries[name] = req.get_param_value("t");
            }
            // Served from the member and not from disk, so a test changes the host's answer by
            // assigning `version`.
            if (name == Assets::VersionFileName("P")) return res.set_content(version, "text/plain");
            auto text = Files::ReadWholeFile(root / "remote" / name);
            if (!text) {
                res.status = 404;
                return;
            }
            // Files no longer than `heldFrom` are sent at once, so a manifest text still gets
            // through while a big bundle is held back.
            if (heldFrom == 0 || text->size() <= heldFrom) return res.set_content(*text, "application/octet-stream");
            res.set_content_provider(text->size(), "application/octet-stream",
                                     [this, body = *text](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // For a file of 4194304 bytes and a `heldFrom` of
                                         // 2097152, the first call sends bytes 0 to 2097151. The
                                         // next starts at 2097152 and waits here, then sends the
                                         // rest. The text is captured by value because the handler
                                         // has returned by then.
                                         while (offset >= heldFrom && !released)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                         const std::size_t end = offset < heldFrom ? heldFrom : body.size();
                                         return sink.write(body.data() + offset, end - offset);
                                     });
        });
        server.Start();
        Assets::PackageManager::Destroy();
        Assets::PackageManager::SetSettings({root / "cache", root / "builtin"});
        Assets::PackageManager::Initialize();
    }
    void TearDown() override {
        // Comes first so that a held answer can end before the packages and the server are taken
        // down.
        released = true;
        Assets::PackageManager::Destroy();
        fs::remove_all(root);
    }

    // Creates "P", makes it the default for loads called on PackageManager and steps until
    // initialization is done. A second call in the same test needs Destroy and Initialize in
    // between, because a name can be created only once. The status is not checked here.
    Core::Ref<Assets::Package> Initialized(Core::Ref<Assets::IDecryptionServices> decryption = nullptr) {
        auto package = Assets::PackageManager::CreatePackage(u"P");
        Assets::PackageManager::SetDefaultPackage(package);
        Finish(package->InitializeAsync({Core::New<Remote>(server.Url()), nullptr, std::move(decryption)}));
        return package;
    }
    template <typename Op>
    Core::Ref<Op> Finish(Core::Ref<Op> op) {
        // Steps the application until the operation is done; whether it succeeded is left to the
        // caller. ASSERT_TRUE cannot be used in a function that returns a value, so after a failed
        // wait the caller gets an unfinished operation.
        EXPECT_TRUE(TestSupport::StepUntil([&] { app.Step(0.02); }, [&] { return op->IsDone(); }));
        return op;
    }
    std::string Query(const std::string& name) {
        std::lock_guard lock(mutex);
        return queries.count(name) ? queries[name] : "<none>";
    }
};

TEST_F(PackageTest, VersionRequestCarriesATimeStampAndOnlySafeTextsPass) {
    auto package = Initialized();
    auto op = Finish(package->FetchVersionAsync(true, 10));
    EXPECT_EQ(op->Status(), Assets::OperationStatus::Succeeded);
    EXPECT_EQ(op->PackageVersion().ToUtf8(), "1.0");
    EXPECT_FALSE(Query(Assets::VersionFileName("P")).empty());
    Finish(package->FetchVersionAsync(false, 10));
    EXPECT_EQ(Query(Assets::VersionFileName("P")), "");

    for (const char* bad : {"../1.0", "", "1.0/..", "a b"}) {
        // The handler reads this member at each request, so the next fetch already gets the bad
        // text.
        version = bad;
        auto failed = Finish(package->FetchVersionAsync(true, 10));
        EXPECT_EQ(failed->Status(), Assets::OperationStatus::Failed) << bad;
        EXPECT_TRUE(failed->PackageVersion().IsNull());
        EXPECT_FALSE(failed->Error().empty());
    }
}

TEST_F(PackageTest, ManifestUpdateSavesTheActiveVersionOnlyWhenAsked) {
    auto package = Initialized();
    fs::path active = root / "cache/P" / Assets::VersionFileName("P");
    EXPECT_EQ(Finish(package->UpdateManifestAsync(u"1.0", false, 10))->Status(), Assets::OperationStatus::Succeeded);
    // The update itself succeeded, yet nothing is recorded as active as long as the second
    // argument is false.
    EXPECT_FALSE(fs::exists(active));
    EXPECT_EQ(Finish(package->UpdateManifestAsync(u"1.0", true, 10))->Status(), Assets::OperationStatus::Succeeded);
    EXPECT_EQ(Files::ReadWholeFile(active), "1.0");
    // The host has no manifest for 2.0 and answers 404. Even with saving asked for, the recorded
    // version must stay the last one that worked.
    auto missing = Finish(package->UpdateManifestAsync(u"2.0", true, 10));
    EXPECT_EQ(missing->Status(), Assets::OperationStatus::Failed);
    EXPECT_EQ(Files::ReadWholeFile(active), "1.0");
}

TEST_F(PackageTest, TaggedFilesDownloadOnceAndAssetsLoadByAddress) {
    auto package = Initialized();
    Finish(package->UpdateManifestAsync(u"1.0", true, 10));
    // A tag that no file carries gives a downloader with nothing to do, not an error.
    EXPECT_EQ(package->CreateTagDownloader(u"other", 10, 3, 10)->TotalDownloadCount(), 0);
    auto downloader = package->CreateTagDownloader(u"T", 10, 3, 10);
    ASSERT_EQ(downloader->TotalDownloadCount(), 1);
    EXPECT_EQ(downloader->TotalDownloadBytes(), static_cast<std::int64_t>(bundle.size()));
    downloader->BeginDownload();
    EXPECT_EQ(Finish(downloader)->Status(), Assets::OperationStatus::Succeeded);
    // A new downloader counts only what is still missing, and the only file with this tag is now
    // in the cache.
    EXPECT_EQ(package->CreateTagDownloader(u"T", 10, 3, 10)->TotalDownloadCount(), 0);

    auto y = Finish(Assets::PackageManager::LoadAssetAsync(u"A/y.txt"));
    ASSERT_EQ(y->Status(), Assets::OperationStatus::Succeeded);
    EXPECT_EQ(y->GetAsset<Assets::TextAsset>()->text().ToUtf8(), "world!");
    // Starts after the load, so the capture holds just what the two releases log. One message for
    // two calls shows that the second Release does nothing.
    Engine::LogCapture log;
    y->Release();
    y->Release();
    EXPECT_FALSE(y->AssetObject());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Assets: released A/y.txt"});

    auto none = Finish(Assets::PackageManager::LoadAssetAsync(u"A/none.txt"));
    EXPECT_EQ(none->Status(), Assets::OperationStatus::Failed);
    EXPECT_NE(none->Error().ToUtf8().find("A/none.txt"), std::string::npos);
}

// A file that arrives slowly shows its progress before it is complete: the host holds the second half of a
// 4 MiB file back until the first half has been reported. Each report moves a count, none shares a frame with
// another, and the last gives the finished file before the download ends.
TEST_F(PackageTest, ProgressIsReportedAsTheBytesArrive) {
    const std::string big(4 << 20, 'b');
    Assets::PackageManifest manifest{"P", "1.0", {{"big.bundle", big.size(), Files::Sha256Hex(big), {"Big"}, {}}}};
    // Replaces the manifest SetUp wrote for version 1.0. This has to happen before the package
    // fetches it.
    Files::WriteFileAtomically(root / "remote" / Assets::ManifestFileName("P", "1.0"), Assets::WriteManifest(manifest));
    Files::WriteFileAtomically(root / "remote" / "big.bundle", big);
    heldFrom = big.size() / 2;
    auto package = Initialized();
    Finish(package->UpdateManifestAsync(u"1.0", true, 10));
    // With no further try, the one request has to carry the whole file, so the byte count cannot
    // start over.
    auto downloader = package->CreateTagDownloader(u"Big", 10, 0, 10);
    struct Report {
        std::int64_t frame;
        std::int32_t count;
        std::int64_t bytes;
    };
    std::vector<Report> reports;
    // The totals come before the current values: file count, files done, total bytes, bytes so
    // far.
    downloader->OnDownloadProgressCallback = [&](std::int32_t total, std::int32_t count, std::int64_t totalBytes,
                                                 std::int64_t bytes) {
        EXPECT_EQ(total, 1);
        EXPECT_EQ(totalBytes, static_cast<std::int64_t>(big.size()));
        // The frame number lets the loop at the end check that no two reports came in the same
        // step.
        reports.push_back({app.FrameCount(), count, bytes});
    };
    downloader->BeginDownload();
    const auto half = static_cast<std::int64_t>(heldFrom);
    // Waits for a report of exactly 2097152 bytes. The host sends no more until `released` is set,
    // so the count cannot run past it.
    ASSERT_TRUE(TestSupport::StepUntil([&] { app.Step(0.02); },
                                       [&] { return !reports.empty() && reports.back().bytes == half; }));
    EXPECT_FALSE(downloader->IsDone());
    // Half of the bytes are there, but a file counts only once it is finished.
    EXPECT_EQ(reports.back().count, 0);

    released = true;
    EXPECT_EQ(Finish(downloader)->Status(), Assets::OperationStatus::Succeeded);
    // At least the report at the half and the one for the finished file.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back().count, 1);
    EXPECT_EQ(reports.back().bytes, static_cast<std::int64_t>(big.size()));
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_LT(reports[i - 1].frame, reports[i].frame) << i;
        // Either number may stay the same between two reports, but not both.
        EXPECT_TRUE(reports[i - 1].count != reports[i].count || reports[i - 1].bytes != reports[i].bytes) << i;
    }
}

// A cached copy counts only when both its size and its digest are the manifest's: any other file there is
// downloaded again.
TEST_F(PackageTest, OnlyACachedCopyOfTheManifestsSizeAndDigestIsKept) {
    auto package = Initialized();
    Finish(package->UpdateManifestAsync(u"1.0", true, 10));
    struct Case {
        const char* what;
        // No value means that no file is written at all.
        std::optional<std::string> onDisk;
        // The row with 12 times "h" matches the manifest's size, so only the digest can show that
        // it needs a download.
        std::int32_t downloads;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 1},
        {"shorter", bundle.substr(1), 1},
        {"same size, other bytes", std::string(bundle.size(), 'h'), 1},
        {"the manifest's file", bundle, 0},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty file folder, or the copy of the case before would still
        // be there.
        fs::remove_all(root / "cache/P/files");
        if (c.onDisk) Files::WriteFileAtomically(root / "cache/P/files/b.bundle", *c.onDisk);
        // Nothing is downloaded here: the comparison with the cached file is made when the
        // downloader is created.
        EXPECT_EQ(package->CreateTagDownloader(u"T", 10, 3, 10)->TotalDownloadCount(), c.downloads) << c.what;
    }
}

// The cache holds the active version "2.0" and its manifest, but the files on disk are not what it lists:
// a load reads nothing from them and fails, whatever size the manifest claims.
TEST_F(PackageTest, LoadsFailWhenTheCachedFileIsNotTheOneOfTheManifest) {
    struct Case {
        const char* what;
        // The size the manifest claims. In the "longer" case the asset's 5 bytes could be read
        // from the 12 on disk, and the load must still fail. The last claim is 2 to the power of
        // 44, or 16 TiB, which a load must not try to reserve before it looks at the real file.
        std::uint64_t size;
        std::optional<std::string> onDisk;
    };
    const Case cases[] = {
        {"missing", 5, std::nullopt},
        {"shorter", 12, std::string("hello")},
        {"longer", 5, std::string("hello world!")},
        {"far shorter than a huge claim", std::uint64_t{1} << 44, std::string("hello")},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "cache");
        Assets::PackageManifest manifest{
            "P", "2.0", {{"c.bundle", c.size, Files::Sha256Hex("x"), {}, {{"A/c", 0, c.size}}}}};
        // The cache folders are filled by hand, so initialization finds version 2.0 without asking
        // the host for it.
        Files::WriteFileAtomically(root / "cache/P" / Assets::VersionFileName("P"), "2.0");
        Files::WriteFileAtomically(root / "cache/P/manifests" / Assets::ManifestFileName("P", "2.0"),
                                   Assets::WriteManifest(manifest));
        if (c.onDisk) Files::WriteFileAtomically(root / "cache/P/files/c.bundle", *c.onDisk);
        // The package of the previous case still exists and has read the old manifest. Without a
        // fresh manager, creating "P" again would throw.
        Assets::PackageManager::Destroy();
        Assets::PackageManager::Initialize();
        Initialized();
        auto load = Finish(Assets::PackageManager::LoadAssetAsync(u"A/c"));
        EXPECT_EQ(load->Status(), Assets::OperationStatus::Failed) << c.what;
        EXPECT_FALSE(load->AssetObject()) << c.what;
    }
}

// A scene file that names a component type nobody registered cannot be built: the handle says so.
TEST_F(PackageTest, ASceneThatCannotBeBuiltFailsItsLoad) {
    // The text is valid JSON and its size and digest match the manifest written below, so the
    // unknown component type is the one thing that can fail the load.
    const std::string scene = R"({"name":"S","objects":[{"name":"o","components":[{"type":"No.Such.Type"}]}]})";
    Assets::PackageManifest manifest{
        "P", "2.0", {{"s.bundle", scene.size(), Files::Sha256Hex(scene), {}, {{"A/s.scene", 0, scene.size()}}}}};
    Files::WriteFileAtomically(root / "cache/P" / Assets::VersionFileName("P"), "2.0");
    Files::WriteFileAtomically(root / "cache/P/manifests" / Assets::ManifestFileName("P", "2.0"),
                               Assets::WriteManifest(manifest));
    Files::WriteFileAtomically(root / "cache/P/files/s.bundle", scene);
    Initialized();
    auto load = Finish(Assets::PackageManager::LoadSceneAsync(u"A/s.scene", Engine::LoadSceneMode::Single, true, 100));
    EXPECT_EQ(load->Status(), Assets::OperationStatus::Failed);
    // The type's name must reach the caller in the handle's error, not just the fact of the
    // failure.
    EXPECT_NE(load->Error().ToUtf8().find("No.Such.Type"), std::string::npos) << load->Error().ToUtf8();
}

TEST_F(PackageTest, AnInstalledDecryptionServiceOpensEveryBundle) {
    auto package = Initialized(Core::New<UpperCase>());
    Finish(package->UpdateManifestAsync(u"1.0", true, 10));
    auto downloader = package->CreateTagDownloader(u"T", 10, 3, 10);
    downloader->BeginDownload();
    Finish(downloader);
    // Bytes 0 to 4 of the bundle are "hello". Upper case in the result shows that the asset was
    // cut from what the service returned and not from the cached file.
    auto x = Finish(Assets::PackageManager::LoadAssetAsync(u"A/x.txt"));
    ASSERT_EQ(x->Status(), Assets::OperationStatus::Succeeded);
    EXPECT_EQ(x->GetAsset<Assets::TextAsset>()->text().ToUtf8(), "HELLO");
}

TEST_F(PackageTest, MisuseIsRaised) {
    // No package has been created yet in this test, so there is no default one to load from.
    EXPECT_THROW(Assets::PackageManager::LoadAssetAsync(u"A/x.txt"), Core::InvalidOperationException);
    auto package = Initialized();
    EXPECT_THROW(Assets::PackageManager::CreatePackage(u"P"), Core::InvalidOperationException);
    EXPECT_THROW(Assets::PackageManager::CreatePackage(u"../P"), Core::FormatException);
    // The package is already initialized, and a second time is refused even with proper
    // parameters.
    EXPECT_THROW(package->InitializeAsync({Core::New<Remote>(server.Url()), nullptr, nullptr}),
                 Core::InvalidOperationException);
    // The cache was empty and no manifest update ran, so there is no list of files to choose from.
    EXPECT_THROW(package->CreateTagDownloader(u"T", 10, 3, 10), Core::InvalidOperationException);
    auto other = Assets::PackageManager::CreatePackage(u"Q");
    // The package is new, so what is refused here is the missing host services and not a repeated
    // call.
    EXPECT_THROW(other->InitializeAsync({}), Core::ArgumentNullException);
}

}  // namespace
