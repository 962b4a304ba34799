// The demo: serves the example package on two loopback hosts, boots the launcher against them and runs
// until the hot-update scene has read its table. The log shows the whole road.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "examples/server/AssetServer.h"
#include "launcher/LauncherRegistration.h"
#include "launcher/VorqFrontSetting.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

fs::path BesideExecutable(const char* relative) { return fs::read_symlink("/proc/self/exe").parent_path() / relative; }

bool TableRead(const Engine::LogCapture& capture) {
    auto messages = capture.Messages();
    return std::any_of(messages.begin(), messages.end(),
                       [](const std::string& m) { return m.starts_with("Aot2Hot table:"); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Boots the launcher against a local asset server"};
    fs::path package = BesideExecutable("../package");
    fs::path work = BesideExecutable("../demo-run");
    bool failMain = false;
    bool keepCache = false;
    int frontFailures = 0;
    cli.add_option("--package", package, "the remote package folder")->capture_default_str();
    cli.add_option("--work", work, "folder for the cache and the front configuration")->capture_default_str();
    cli.add_flag("--fail-main", failMain, "the main host answers every request with 503");
    cli.add_flag("--keep-cache", keepCache, "start from the cache of the last run");
    cli.add_option("--front-failures", frontFailures, "the front configuration host fails this many requests first");
    CLI11_PARSE(cli, argc, argv);

    if (!keepCache) fs::remove_all(work / "cache");
    // Every host serves HTTPS with a certificate of an authority made for this run, which the application
    // trusts through its extra authority file.
    const Demo::CertificateAuthority authority("Demo CA");
    fs::create_directories(work);
    authority.Root().WriteCertificate(work / "ca.pem");
    Demo::HostFaults mainFaults;
    mainFaults.down = failMain;
    Demo::AssetHost main(package, mainFaults, authority.Issue());
    Demo::AssetHost fallback(package, {}, authority.Issue());
    Files::WriteFileAtomically(work / "front" / "StandaloneWindows64.json",
                               fmt::format(R"({{"focusVersion":"1.0.0","cdn":"","defaultHostServer":"{}",)"
                                           R"("fallbackHostServer":"{}"}})",
                                           main.BaseUrl(), fallback.BaseUrl()));
    Demo::HostFaults frontFaults;
    frontFaults.failFirst = frontFailures;
    Demo::AssetHost front(work / "front", frontFaults, authority.Issue());
    fmt::print("demo: main host {}{}, fallback host {}, front {}\n", main.BaseUrl(), failMain ? " (failing)" : "",
               fallback.BaseUrl(), front.BaseUrl());
    std::fflush(stdout);

    Assets::PackageManager::SetSettings({work / "cache", work / "builtin"});
    Aot::RegisterLauncher();
    Engine::LogCapture capture;
    Engine::ApplicationSettings settings;
    settings.extraCaFile = work / "ca.pem";
    Engine::Application app(settings);
    auto setting = Core::New<Aot::VorqFrontSetting>();
    setting->front = Core::String::FromUtf8(front.BaseUrl());
    Engine::Resources::Add(u"VorqFrontSetting", setting);
    app.Start({u"Boot", {{u"Logo", {}}, {u"Launcher", {{u"Aot.AotMgr", {{u"logo", u"Logo"}}}}}}});

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const auto frame = std::chrono::milliseconds(16);
    while (!app.IsQuitRequested() && !TableRead(capture) && std::chrono::steady_clock::now() < deadline) {
        app.Step(std::chrono::duration<double>(frame).count());
        std::this_thread::sleep_for(frame);
    }
    fmt::print("demo: requests to the front host {}, the main host {}, the fallback host {}\n", front.TotalHits(),
               main.TotalHits(), fallback.TotalHits());
    // The launcher quits only when the boot fails, and then with a code that is not 0.
    if (app.IsQuitRequested()) {
        fmt::print("demo: the launcher requested the exit with code {}\n", app.ExitCode());
        return app.ExitCode();
    }
    auto scene = app.Scenes().ActiveScene();
    bool reached = scene && scene->name() == u"Aot2Hot" && TableRead(capture);
    fmt::print("demo: {}\n", reached ? "the hot-update scene runs" : "the hot-update scene was not reached in time");
    return reached ? 0 : 1;
}
