/*
 * Builds and takes down the process-wide state that one launcher boot needs: load hooks, package
 * manager settings, the certificate file and the front configuration. A test may register further
 * hooks or handlers and change the fixture's fields between SetUp and Boot, because Boot reads
 * them when it creates the application. Some tests call TearDown and SetUp themselves to boot
 * several times.
 */
#include "tests/launcher/BootFixture.h"

#include "launcher/AotConfig.h"
#include "launcher/LauncherRegistration.h"
#include "launcher/VorqFrontSetting.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/StepUntil.h"

namespace BootTest {

void BootFixture::SetUp() {
    Engine::LoadHooks::Clear();
    Aot::RegisterLauncher();
    authority.Root().WriteCertificate(dir.Path() / "ca.pem");
    Assets::ManagerSettings settings;
    settings.cacheRoot = dir.Path() / "cache";
    settings.builtinRoot = dir.Path() / "builtin";
    Assets::PackageManager::SetSettings(settings);
}

void BootFixture::TearDown() {
    // Comes first, so that handlers looping on this flag can return before the server is stopped.
    releaseHandlers = true;
    app.reset();
    if (server) server->Stop();
    closed.reset();
    Assets::PackageManager::Destroy();
    Engine::LoadHooks::Clear();
    // The configuration is static and outlives the application, so the next boot needs fresh
    // defaults.
    Aot::AotConfig::frontConfig = Core::New<Aot::FrontConfig>();
}

void BootFixture::StartServer(std::optional<Demo::Certificate> certificate) {
    server = std::make_unique<TestSupport::TestServer>(certificate ? *certificate : authority.Issue());
}

void BootFixture::Boot(std::optional<std::string> front, Engine::RuntimePlatform platform, bool addSetting) {
    Engine::ApplicationSettings settings;
    settings.platform = platform;
    settings.extraCaFile = dir.Path() / "ca.pem";
    // Low enough for a test to exceed with a body of about 5000 bytes.
    settings.maxResponseBytes = 1024;
    settings.webRequestTimeoutSeconds = webRequestTimeoutSeconds;
    settings.splashSeconds = 10;
    app = std::make_unique<Engine::Application>(settings);
    if (addSetting) {
        auto setting = Core::New<Aot::VorqFrontSetting>();
        // Without a front the resource is still added, which differs from having no resource at
        // all.
        if (front) setting->front = Core::String::FromUtf8(*front);
        Engine::Resources::Add(u"VorqFrontSetting", setting);
    }
    app->Start(Engine::SceneDescription::Parse(bootScene));
}

std::string BootFixture::Serve() {
    if (server->Port() == 0) server->Start();
    return server->BaseUrl();
}

Aot::AotMgr& BootFixture::Launcher() {
    return *app->Scenes().ActiveScene()->Find(u"Launcher")->GetComponent<Aot::AotMgr>();
}

bool BootFixture::StepUntil(const std::function<bool()>& done, double seconds) {
    return TestSupport::StepUntil([&] { app->Step(seconds); }, done);
}

}  // namespace BootTest
