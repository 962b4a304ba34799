// The launcher's services for the package manager and its downloader callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcher/AotConfig.h"
#include "launcher/VorqDecryptionServices.h"
#include "platform/engine/Log.h"
#include "platform/files/WholeFile.h"
#include "tests/launcher/AotMgrTestAccess.h"
#include "tests/launcher/PackageRoad.h"

namespace {

using Aot::AotMgrTestAccess;

// Restores the front configuration that a test replaces.
class FrontConfigScope {
public:
    // The configuration is a static member shared by the process. Restoring it in a destructor
    // also works when a failed ASSERT leaves the test early.
    FrontConfigScope() : _saved(Aot::AotConfig::frontConfig) {}
    ~FrontConfigScope() { Aot::AotConfig::frontConfig = _saved; }

private:
    // Holds the object, not a copy of its fields: a test should put a new object into frontConfig
    // rather than change the current one.
    Core::Ref<Aot::FrontConfig> _saved;
};

TEST(PackageServices, RemoteUrlsJoinHostAndFileWithOneSlashAlways) {
    struct Case {
        const char16_t* host;
        const char16_t* file;
        const char* url;
    };
    const Case cases[] = {
        {u"http://main", u"a.bundle", "http://main/a.bundle"},
        {u"http://main/", u"a.bundle", "http://main//a.bundle"},
        {u"", u"a.bundle", "/a.bundle"},
        {nullptr, u"a.bundle", "/a.bundle"},
        {u"http://main", u"", "http://main/"},
    };
    FrontConfigScope scope;
    auto services = AotMgrTestAccess::NewRemoteServices();
    for (const Case& c : cases) {
        auto config = Core::New<Aot::FrontConfig>();
        config->defaultHostServer = c.host;
        // The fallback differs from the main host by "/backup", so a service that mixed up the two
        // fields would fail. A null host stays null here, and its expected URL starts at the
        // slash.
        config->fallbackHostServer = c.host ? Core::String(c.host) + u"/backup" : Core::String();
        Aot::AotConfig::frontConfig = config;
        EXPECT_EQ(services->GetMainUrl(c.file).ToUtf8(), c.url);
        std::string fallback = c.host ? Core::String(c.host).ToUtf8() + "/backup" : "";
        EXPECT_EQ(services->GetFallbackUrl(c.file).ToUtf8(), fallback + "/" + Core::String(c.file).ToUtf8());
    }
}

TEST(PackageServices, NoFileIsBuiltIn) {
    auto services = AotMgrTestAccess::NewBuildinQueryServices();
    // Neither a real file name nor an empty one, with or without a package name, may be answered
    // as built in, since the launcher would then not download it.
    for (const char16_t* name : {u"aot2hot.bundle", u"", u"DefaultPackage.version"}) {
        EXPECT_FALSE(services->IsBuiltIn(u"DefaultPackage", name));
        EXPECT_FALSE(services->IsBuiltIn(u"", name));
    }
}

TEST(PackageServices, DecryptionServiceOpensTheDescrambledBundle) {
    PackageRoadTest::ScratchFolder folder("decryption");
    auto plain =
        Core::New<Core::ByteArray>(Core::ByteArray{'b', 'u', 'n', 'd', 'l', 'e', ' ', 'b', 'y', 't', 'e', 's'});
    // Decrypt also produces the stored form: the test relies on the transformation undoing itself
    // when the service applies it again.
    auto stored = Aot::VorqDecryptionServices::Decrypt(plain);
    Files::WriteFileAtomically(folder.Path() / "x.bundle",
                               std::string_view(reinterpret_cast<const char*>(stored->data()), stored->size()));
    Assets::DecryptFileInfo info{u"x.bundle", Core::String::FromUtf8((folder.Path() / "x.bundle").string())};

    auto services = AotMgrTestAccess::NewDecryptionServices();
    // Passed by reference for the service to fill; the test expects it to be set along with the
    // bundle.
    Core::Ref<Core::Stream> stream;
    auto bundle = services->LoadBundle(info, stream);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(stream);
    EXPECT_EQ(bundle->bytes(), *plain);

    Assets::DecryptFileInfo missing{u"y.bundle", Core::String::FromUtf8((folder.Path() / "y.bundle").string())};
    EXPECT_THROW(services->LoadBundle(missing, stream), Core::IOException);
}

TEST(PackageServices, DownloaderCallbacksWriteTheirLines) {
    struct Progress {
        std::int32_t total, current;
        std::int64_t totalBytes, currentBytes;
        const char* line;
    };
    // Sizes are whole KB rounded down: 1536 bytes print as 1KB and 1023 as 0KB. In the last row 5
    // * 2^40 bytes are 5 * 2^30 = 5368709120 KB, which 32-bit arithmetic would cut off. The
    // arguments give the total first, the line prints the current count first.
    const Progress progress[] = {
        {4, 1, 10240, 1536, "正在下载(1/4): 1KB/10KB"},
        {1, 1, 1023, 1023, "正在下载(1/1): 0KB/0KB"},
        {2, 0, 5LL << 40, 0, "正在下载(0/2): 0KB/5368709120KB"},
    };
    auto mgr = Core::New<Aot::AotMgr>();
    Engine::LogCapture capture;
    for (const Progress& p : progress) {
        AotMgrTestAccess::OnDownloadProgress(*mgr, p.total, p.current, p.totalBytes, p.currentBytes);
    }
    AotMgrTestAccess::OnDownloadError(*mgr, u"a.bundle", u"HTTP 404");
    // A null error text has to print as nothing, leaving the separator in place.
    AotMgrTestAccess::OnDownloadError(*mgr, u"", Core::String());

    std::vector<std::string> warnings;
    for (const Progress& p : progress)
        warnings.push_back(p.line);
    // Comparing by level shows both that progress is a warning and errors are errors, and that no
    // further line of either level was written.
    EXPECT_EQ(capture.Messages(Engine::LogType::Warning), warnings);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"OnDownloadError:a.bundle > HTTP 404", "OnDownloadError: > "}));
}

}  // namespace
