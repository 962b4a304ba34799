// The front configuration stage: URL, fetch over HTTPS, retries, exit, certificate check.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/AotConfig.h"
#include "launcher/VorqFrontSetting.h"
#include "platform/assets/PackageManager.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/launcher/AotMgrTestAccess.h"
#include "tests/launcher/BootFixture.h"
#include "tests/support/ClosedPort.h"

namespace {

using Aot::AotConfig;
using BootTest::BootFixture;
using Engine::RuntimePlatform;
using TestSupport::TestRequest;
using TestSupport::TestResponse;

// The head of the retry line for attempts left k: the message up to and including the failure's kind.
std::string RetryHead(int k, const std::string& url, const std::string& failure) {
    // Callers compare it with starts_with, so the details that follow the failure's kind in the
    // logged line stay unchecked.
    return "剩余尝试次数:" + std::to_string(k) + " >> " + url + " \n" + failure;
}

// The existence of the package stands for the start of the stage that follows the front
// configuration. Tests step frames until it appears, or check after a failed boot that it doesn't.
bool PackageStageStarted() { return Assets::PackageManager::GetPackage(AotConfig::PACKAGE_NAME) != nullptr; }

// A slash is added only where the front doesn't end in one, and nothing is collapsed: a front
// ending in two slashes keeps both, and an empty front gives "/Android.json". Desktop platforms,
// the editor included, share the StandaloneWindows64 file.
TEST(FrontUrlTest, SlashIsAddedOnceAndEachPlatformGetsItsFile) {
    struct Case {
        const char* front;
        RuntimePlatform platform;
        const char* url;
    } cases[] = {
        {"https://front.example/cfg", RuntimePlatform::Android, "https://front.example/cfg/Android.json"},
        {"https://front.example/cfg/", RuntimePlatform::Android, "https://front.example/cfg/Android.json"},
        {"https://front.example", RuntimePlatform::IPhonePlayer, "https://front.example/iOS.json"},
        {"https://front.example/", RuntimePlatform::WebGLPlayer, "https://front.example/WebGL.json"},
        {"https://front.example", RuntimePlatform::WindowsPlayer, "https://front.example/StandaloneWindows64.json"},
        {"https://front.example", RuntimePlatform::OSXEditor, "https://front.example/StandaloneWindows64.json"},
        {"https://front.example", RuntimePlatform::LinuxPlayer, "https://front.example/StandaloneWindows64.json"},
        {"https://front.example//", RuntimePlatform::Android, "https://front.example//Android.json"},
        {"", RuntimePlatform::Android, "/Android.json"},
    };
    for (const Case& c : cases) {
        // Each case gets its own application, because the platform is fixed when the application
        // is created.
        Engine::ApplicationSettings settings;
        settings.platform = c.platform;
        Engine::Application app(settings);
        auto setting = Core::New<Aot::VorqFrontSetting>();
        setting->front = Core::String::FromUtf8(c.front);
        Engine::Resources::Add(u"VorqFrontSetting", setting);
        EXPECT_EQ(AotConfig::GetFrontUrl().ToUtf8(), c.url) << c.front;
    }
}

// Covers two separate causes of the same exception: first no resource under the name, then a
// resource whose front was not set.
TEST(FrontUrlTest, AMissingResourceOrANullFrontIsANullReference) {
    Engine::Application app;
    EXPECT_THROW(AotConfig::GetFrontUrl(), Core::NullReferenceException);
    Engine::Resources::Add(u"VorqFrontSetting", Core::New<Aot::VorqFrontSetting>());
    EXPECT_THROW(AotConfig::GetFrontUrl(), Core::NullReferenceException);
}

TEST(FrontUrlTest, TheSettingIsReadFromTheResourcesFolder) {
    TestSupport::TempDir dir;
    // The file name without its extension is the name under which other tests add the resource by
    // hand. No platform is set here, so the expected URL also shows which file the default
    // platform gets.
    std::ofstream(dir.Path() / "VorqFrontSetting.json") << R"({"front": "https://front.example/cfg"})";
    Engine::ApplicationSettings settings;
    settings.resourcesFolder = dir.Path();
    Engine::Application app(settings);
    EXPECT_EQ(AotConfig::GetFrontUrl(), u"https://front.example/cfg/StandaloneWindows64.json");
}

using FrontConfigStage = BootFixture;

TEST_F(FrontConfigStage, SuccessOnTheFirstAttemptStoresTheConfigurationOnceAndStartsThePackageStageOnce) {
    // The asset hosts in the served configuration point at a port that refuses connections. The
    // package stage therefore starts but can't succeed, and its exit request gives the test a
    // definite end to wait for.
    const TestSupport::ClosedPort closed;
    const std::string hosts = closed.HttpUrl();
    const std::string json = R"({"focusVersion":"1.2.3","cdn":"https://cdn.example","defaultHostServer":")" + hosts +
                             R"(/main","fallbackHostServer":")" + hosts + R"(/fallback"})";
    StartServer();
    server->Get("/StandaloneWindows64.json", [&](const TestRequest&) { return TestResponse{200, json}; });
    // Keeps the default object itself, so that the later pointer comparisons show whether the
    // stage has replaced it, not merely whether its fields differ.
    const auto defaults = AotConfig::frontConfig;
    EXPECT_EQ(defaults->focusVersion, u"0.0.0");
    EXPECT_TRUE(defaults->cdn.IsNull());
    EXPECT_TRUE(defaults->defaultHostServer.IsNull());
    EXPECT_TRUE(defaults->fallbackHostServer.IsNull());

    Boot(Serve());
    // Booting alone must not change the configuration; the response is taken over only in a later
    // step.
    EXPECT_EQ(AotConfig::frontConfig, defaults);
    EXPECT_EQ(Aot::AotMgrTestAccess::PlayMode(Launcher()), Assets::PlayMode::Host);
    // The package stage starts and, the asset hosts being unreachable, requests the exit.
    ASSERT_TRUE(StepUntil([&] { return app->IsQuitRequested(); }));
    EXPECT_EQ(app->ExitCode(), Aot::AotMgr::BootFailedExitCode);

    const auto& config = *AotConfig::frontConfig;
    EXPECT_NE(AotConfig::frontConfig, defaults);
    EXPECT_EQ(config.focusVersion, u"1.2.3");
    EXPECT_EQ(config.cdn, u"https://cdn.example");
    EXPECT_EQ(config.defaultHostServer.ToUtf8(), hosts + "/main");
    EXPECT_EQ(config.fallbackHostServer.ToUtf8(), hosts + "/fallback");
    EXPECT_TRUE(PackageStageStarted());
    EXPECT_EQ(server->Hits("/StandaloneWindows64.json"), 1);
    for (const auto& line : log.Messages()) {
        EXPECT_FALSE(line.starts_with("剩余尝试次数")) << line;
        // Guards the "once" in the test's name: a second start of the package stage would meet a
        // package that is already there.
        EXPECT_EQ(line.find("the package exists"), std::string::npos) << line;
    }
}

TEST_F(FrontConfigStage, SuccessOnTheThirdAttemptAfterTwoRetryLines) {
    StartServer();
    std::atomic<int> calls = 0;
    server->Get("/StandaloneWindows64.json", [&](const TestRequest&) {
        // Calls one and two get a 503, the third a configuration with a single field.
        return ++calls <= 2 ? TestResponse{503, "busy"} : TestResponse{200, R"({"defaultHostServer": "h"})"};
    });
    // The front ends in a slash here while FrontFileUrl joins with exactly one, so the retry lines
    // also show that the slash isn't doubled in a real request.
    Boot(Serve() + "/");
    ASSERT_TRUE(StepUntil([] { return PackageStageStarted(); }));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The number is the count of attempts left after the failure. A boot has eight attempts, so
    // the first failure reports 7 and the second 6.
    EXPECT_TRUE(errors[0].starts_with(RetryHead(7, FrontFileUrl(), "Engine::WebRequestException: HTTP error 503")));
    EXPECT_TRUE(errors[1].starts_with(RetryHead(6, FrontFileUrl(), "Engine::WebRequestException: HTTP error 503")));
    EXPECT_EQ(AotConfig::frontConfig->defaultHostServer, u"h");
    // Fields absent from the JSON keep their defaults: the version stays "0.0.0" and cdn stays
    // null.
    EXPECT_EQ(AotConfig::frontConfig->focusVersion, u"0.0.0");
    EXPECT_TRUE(AotConfig::frontConfig->cdn.IsNull());
    EXPECT_EQ(calls.load(), 3);
}

// The front request sets no time limit of its own: the application's default ends an attempt at a host that
// accepts and never answers, and the next attempt goes on.
TEST_F(FrontConfigStage, AHostThatNeverAnswersIsAFailedAttemptOnceTheDefaultTimeLimitPasses) {
    StartServer();
    std::atomic<int> calls = 0;
    server->Get("/StandaloneWindows64.json", [&](const TestRequest&) {
        // Only the first call hangs, and it does so until TearDown sets the flag. The second call
        // answers at once, which is why two calls in total are expected below.
        if (++calls > 1) return TestResponse{200, R"({"defaultHostServer": "h"})"};
        while (!releaseHandlers)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return TestResponse{500, ""};
    });
    // Has to be set before Boot, which copies it into the application's settings. One second keeps
    // the real waiting time of the test short.
    webRequestTimeoutSeconds = 1;
    Boot(Serve());
    ASSERT_TRUE(StepUntil([] { return PackageStageStarted(); }));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(RetryHead(7, FrontFileUrl(), "Engine::WebRequestException: Timeout was reached")))
        << errors[0];
    EXPECT_EQ(AotConfig::frontConfig->defaultHostServer, u"h");
    EXPECT_EQ(calls.load(), 2);
}

// Seven lines for eight attempts: each of the first seven failures logs how many attempts are
// left, 7 down to 1, and the eighth requests the exit instead of logging a line. The cases differ
// only in how the attempt fails, which shows that connection, status, parse, size and certificate
// failures are all retried alike.
TEST_F(FrontConfigStage, EightFailuresGiveSevenRetryLinesThenTheExitAndNoPackageStage) {
    // Each case prepares the server (or a closed port) and gives the front the boot starts with.
    struct Case {
        const char* name;
        std::function<std::string(BootFixture&)> serve;
        std::string failure;
    } cases[] = {
        {"server not listening",
         [](BootFixture& f) {
             // Stored in the fixture, not in a local variable, so that the port stays reserved
             // after this function returns and through every retry. TearDown gives it up once the
             // application is gone. The server that the loop created is never started in this
             // case.
             f.closed.emplace();
             return "https://localhost:" + std::to_string(f.closed->Port());
         },
         "Engine::WebRequestException: Couldn't connect to server"},
        {"server error",
         [](BootFixture& f) {
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{500, "no"}; });
             return f.Serve();
         },
         "Engine::WebRequestException: HTTP error 500"},
        {"body that is not JSON",
         [](BootFixture& f) {
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{200, "{oops"}; });
             return f.Serve();
         },
         "Core::ArgumentException: JSON parse error"},
        {"JSON that is not an object",
         [](BootFixture& f) {
             // Well-formed JSON, but an array at the top level; it is expected to fail with the
             // same kind of error as a broken body.
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{200, "[1]"}; });
             return f.Serve();
         },
         "Core::ArgumentException: JSON parse error"},
        {"huge body",
         [](BootFixture& f) {
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) {
                 // 5000 spaces and "{}" make 5002 bytes, over the limit of 1024 that Boot sets.
                 // Leading blanks are valid in JSON, so the size is the only reason for this body
                 // to fail.
                 return TestResponse{200, std::string(5000, ' ') + "{}"};
             });
             return f.Serve();
         },
         "Engine::WebRequestException: Response body exceeds 1024 bytes"},
        {"self-signed certificate",
         [](BootFixture& f) {
             // Replaces the server that the loop has just created, so the handler must be
             // registered after this call, on the new one. The same holds for the two certificate
             // cases that follow.
             f.StartServer(Demo::SelfSigned());
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{200, "{}"}; });
             return f.Serve();
         },
         "Engine::WebRequestException: SSL peer certificate or SSH remote key was not OK"},
        {"expired certificate",
         [](BootFixture& f) {
             Demo::LeafOptions expired;
             // The validity period ended an hour ago, while the issuer is still the trusted test
             // authority, so the dates alone make the check fail.
             expired.validFrom = std::chrono::hours(-48);
             expired.validTo = std::chrono::hours(-1);
             f.StartServer(f.authority.Issue(expired));
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{200, "{}"}; });
             return f.Serve();
         },
         "Engine::WebRequestException: SSL peer certificate or SSH remote key was not OK"},
        {"certificate for another host",
         [](BootFixture& f) {
             Demo::LeafOptions other;
             // Issued by the trusted authority with default dates, but for a host other than the
             // one the request goes to, so only the host name check can reject it.
             other.hosts = {"front.example"};
             f.StartServer(f.authority.Issue(other));
             f.server->Get("/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{200, "{}"}; });
             return f.Serve();
         },
         "Engine::WebRequestException: SSL peer certificate or SSH remote key was not OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartServer();
        const std::string front = c.serve(*this);
        Boot(front);
        // The exit request is the sign that the last attempt has failed, so the log is complete
        // enough to count its lines.
        ASSERT_TRUE(StepUntil([&] { return app->IsQuitRequested(); }));
        EXPECT_EQ(app->ExitCode(), Aot::AotMgr::BootFailedExitCode);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 7u);
        for (int k = 7; k >= 1; --k) {
            const std::string& line = errors[static_cast<std::size_t>(7 - k)];
            EXPECT_TRUE(line.starts_with(RetryHead(k, front + "/StandaloneWindows64.json", c.failure))) << line;
        }
        // The engine's note of the exit request is the only other line.
        EXPECT_EQ(log.Messages(), [&] {
            auto lines = errors;
            lines.push_back(BootTest::QuitLine);
            return lines;
        }());
        EXPECT_FALSE(PackageStageStarted());
        EXPECT_EQ(AotConfig::frontConfig->focusVersion, u"0.0.0");
        // Calling TearDown and SetUp by hand gives each case a fresh boot within one test. Neither
        // of them clears the log or resets releaseHandlers, so both are done here; the log is
        // cleared after TearDown so that lines written during the shutdown don't reach the next
        // case.
        TearDown();
        log.Clear();
        releaseHandlers = false;
        SetUp();
    }
}

// The request of the boot's own stage hangs, so it neither logs a line nor uses up attempts while
// the stage started by hand runs. That stage must treat 1, 0 and a negative count alike: its first
// failure is its last, with no retry line.
TEST_F(FrontConfigStage, StartedWithOneOrLessTheFirstFailureRequestsTheExitWithoutALine) {
    for (int tryTime : {1, 0, -3}) {
        StartServer();
        server->Get("/StandaloneWindows64.json", [&](const TestRequest&) {
            while (!releaseHandlers)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return TestResponse{500, ""};
        });
        server->Get("/other/StandaloneWindows64.json", [](const TestRequest&) { return TestResponse{404, ""}; });
        Boot(Serve());
        auto setting = Core::New<Aot::VorqFrontSetting>();
        setting->front = Core::String::FromUtf8(server->BaseUrl() + "/other");
        // Added after the boot under the same name, so that the stage started next asks for the
        // file under /other. That path answers 404 at once, unlike the one on which the boot's
        // request is hanging.
        Engine::Resources::Add(u"VorqFrontSetting", setting);
        Aot::AotMgrTestAccess::InitConfigStart(Launcher(), tryTime);
        ASSERT_TRUE(StepUntil([&] { return app->IsQuitRequested(); })) << tryTime;
        EXPECT_EQ(app->ExitCode(), Aot::AotMgr::BootFailedExitCode);
        // No line of the launcher's: only the engine notes the exit request.
        EXPECT_EQ(log.Messages(), std::vector<std::string>{BootTest::QuitLine}) << tryTime;
        TearDown();
        log.Clear();
        // TearDown has set the flag to true. Left that way, the next round's handler would answer
        // 500 at once and the boot's own stage would write retry lines.
        releaseHandlers = false;
        SetUp();
    }
}

// The first round boots without the resource, the second with a resource whose front is null. Both
// are errors in the setup, not failed attempts, so the exception leaves the stage and is logged
// once.
TEST_F(FrontConfigStage, AMissingSettingOrANullFrontEndsTheStageWithoutRetryOrExit) {
    for (bool addSetting : {false, true}) {
        Boot(std::nullopt, RuntimePlatform::LinuxPlayer, addSetting);
        // Ten steps make one second of frame time, in which a retry or an exit request would have
        // the chance to show up.
        for (int i = 0; i < 10; ++i)
            app->Step(0.1);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << addSetting;
        EXPECT_TRUE(errors[0].starts_with("Core::NullReferenceException: ")) << errors[0];
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_FALSE(app->IsQuitRequested());
        EXPECT_FALSE(PackageStageStarted());
        TearDown();
        log.Clear();
        SetUp();
    }
}

// A cancelled wait counts as a failed attempt like any other, so the stage outlives its component,
// uses up its attempts and requests the exit.
TEST_F(FrontConfigStage, DestroyingTheLauncherCancelsTheWaitAndAbortsTheRequest) {
    StartServer();
    server->Get("/StandaloneWindows64.json", [&](const TestRequest&) {
        while (!releaseHandlers)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A valid configuration, held back until TearDown. The first retry line must therefore
        // name the cancellation, not a response or a timeout.
        return TestResponse{200, R"({"cdn": "c"})"};
    });
    Boot(Serve());
    app->Step(0.02);
    // Loading in Single mode replaces the boot scene and the launcher with it, so Launcher() must
    // not be called from here on.
    app->Scenes().LoadScene(Engine::SceneDescription{u"Other", {}}, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return app->IsQuitRequested(); }));
    EXPECT_EQ(app->ExitCode(), Aot::AotMgr::BootFailedExitCode);
    const auto errors = Errors();
    // The count covers the whole run, but only the first line's kind is checked, as that is the
    // attempt that was waiting when the launcher went away.
    ASSERT_EQ(errors.size(), 7u);
    EXPECT_TRUE(errors[0].starts_with(RetryHead(7, FrontFileUrl(), "Core::OperationCanceledException")));
    EXPECT_FALSE(PackageStageStarted());
    EXPECT_EQ(AotConfig::frontConfig->focusVersion, u"0.0.0");
}

}  // namespace
