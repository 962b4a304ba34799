// The demo: serves the example package on two loopback hosts, boots the launcher against them and runs
// until the hot-update scene has read its table. The log shows the whole road.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "examples/server/AssetServer.h"
#include "launcher/AotConfig.h"
#include "launcher/LauncherRegistration.h"
#include "launcher/VorqFrontSetting.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageManager.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The exit status of a command line that cannot be run.
constexpr int kUsageStatus = 2;

// On Linux /proc/self/exe links to the running binary, so the result does not depend on the
// working directory. A binary in /a/bin turns "../package" into /a/bin/../package; the ".." stays
// in the path.
fs::path BesideExecutable(const char* relative) { return fs::read_symlink("/proc/self/exe").parent_path() / relative; }

// Matches the line that LogTables in Aot2HotEntry.cpp writes after the items and their drops, so
// the two texts must change together. The colon right after "table" keeps "Aot2Hot table missing:"
// from counting as success.
bool TableRead(const Engine::LogCapture& capture) {
    auto messages = capture.Messages();
    return std::any_of(messages.begin(), messages.end(),
                       [](const std::string& m) { return m.starts_with("Aot2Hot table:"); });
}

// What the demo needs of the package folder: the files that a boot fetches from the hosts.
struct ServedPackage {
    // Without the trailing white space of the version file, because it becomes part of the
    // manifest's file name.
    std::string version;
    // The version file at index 0 and the manifest at index 1; ReadPackage reads the manifest
    // through that index.
    std::vector<std::string> textFiles;
    // The files that the launcher downloads (those tagged for the hot-update module).
    std::vector<std::string> downloads;
};

// Reads the package in `folder`; why it cannot be served otherwise.
std::variant<ServedPackage, std::string> ReadPackage(const fs::path& folder) {
    // The version file has to be read first, since the manifest's name is built from its content.
    const std::string package = Core::String(Aot::AotConfig::PACKAGE_NAME).ToUtf8();
    const std::string versionFile = Assets::VersionFileName(package);
    std::optional<std::string> version = Files::ReadWholeFile(folder / versionFile);
    if (!version) return fmt::format("{} holds no package: {} cannot be read", folder.string(), versionFile);
    // For "1.0.3\n" the last character kept is at index 4, so the erase starts at 5. With nothing
    // but white space npos + 1 wraps to 0 and the version becomes empty.
    version->erase(version->find_last_not_of(" \t\r\n") + 1);
    ServedPackage served{*version, {versionFile, Assets::ManifestFileName(package, *version)}, {}};
    std::optional<std::string> manifest = Files::ReadWholeFile(folder / served.textFiles[1]);
    if (!manifest) return fmt::format("{} holds no manifest {}", folder.string(), served.textFiles[1]);
    // A manifest that does not parse becomes a message like the other failures, so main answers it
    // with the usage status.
    try {
        for (const Assets::ManifestFile& file : Assets::ParseManifest(*manifest).files) {
            if (file.HasTag("Aot2Hot")) served.downloads.push_back(file.name);
        }
    } catch (const Core::Exception& e) {
        return fmt::format("{}: {}", (folder / served.textFiles[1]).string(), e.what());
    }
    return served;
}

// Number of the files that `host` delivered in full.
int Delivered(const Demo::AssetHost& host, const std::vector<std::string>& files) {
    int count = 0;
    for (const std::string& file : files)
        count += host.Delivered(file);
    return count;
}

// Which host served the package, and whether the cache spared downloads; `held` is the number of files to
// download that the cache held before the boot.
void PrintSummary(const ServedPackage& package, std::size_t held, const Demo::AssetHost& main,
                  const Demo::AssetHost& fallback) {
    // The text files count here too, so a boot that downloads nothing can still name the host that
    // gave it the version. A file delivered by both hosts adds one to each count.
    std::vector<std::string> all = package.textFiles;
    all.insert(all.end(), package.downloads.begin(), package.downloads.end());
    const int fromMain = Delivered(main, all);
    const int fromFallback = Delivered(fallback, all);
    const char* who = fromMain > 0 && fromFallback > 0 ? "the main and the fallback host"
                      : fromFallback > 0               ? "the fallback host"
                      : fromMain > 0                   ? "the main host"
                                                       : "no host";
    fmt::print("demo: package {} served by {} ({} files from the main host, {} from the fallback host)\n",
               package.version, who, fromMain, fromFallback);
    // Only the files to download, to be comparable with `held`: with 5 files listed and 2 held, 3
    // are expected from the hosts.
    const int downloaded = Delivered(main, package.downloads) + Delivered(fallback, package.downloads);
    fmt::print("demo: the cache was {}: it held {} of the {} files to download, {} came from the hosts\n",
               held > 0 ? "used" : "not used", held, package.downloads.size(), downloaded);
}

// Returns the launcher's exit code if it asked to quit, 0 once the scene has read its table and 1
// otherwise. The locals depend on their order: the front configuration needs the base URLs of the
// two hosts, and the application, declared after the hosts, is destroyed before them.
int Run(const fs::path& work, const fs::path& packageFolder, const ServedPackage& package, bool failMain,
        bool keepCache, int frontFailures) {
    // A missing folder is no error for remove_all, so a first run passes here as well.
    if (!keepCache) fs::remove_all(work / "cache");
    const Assets::PackageCache cache(work / "cache", Core::String(Aot::AotConfig::PACKAGE_NAME).ToUtf8());
    // Counted before the boot, which fills the same cache. Only the existence of each file is
    // tested, not its content.
    const auto held = static_cast<std::size_t>(
        std::count_if(package.downloads.begin(), package.downloads.end(),
                      [&](const std::string& file) { return fs::exists(cache.FilePath(file)); }));
    // Every host serves HTTPS with a certificate of an authority made for this run, which the application
    // trusts through its extra authority file.
    const Demo::CertificateAuthority authority("Demo CA");
    // Written before the application is built, whose settings name this file.
    authority.Root().WriteCertificate(work / "ca.pem");
    Demo::HostFaults mainFaults;
    mainFaults.down = failMain;
    Demo::AssetHost main(packageFolder, mainFaults, authority.Issue());
    Demo::AssetHost fallback(packageFolder, {}, authority.Issue());
    // Doubled braces are fmt's escape for single ones, and the two literals join into one format
    // string: the first {} takes the main host, the second the fallback. The file must lie in the
    // folder that the front host serves.
    Files::WriteFileAtomically(work / "front" / "StandaloneWindows64.json",
                               fmt::format(R"({{"focusVersion":"1.0.0","cdn":"","defaultHostServer":"{}",)"
                                           R"("fallbackHostServer":"{}"}})",
                                           main.BaseUrl(), fallback.BaseUrl()));
    Demo::HostFaults frontFaults;
    frontFaults.failFirst = frontFailures;
    Demo::AssetHost front(work / "front", frontFaults, authority.Issue());
    fmt::print("demo: main host {}{}, fallback host {}, front {}\n", main.BaseUrl(), failMain ? " (failing)" : "",
               fallback.BaseUrl(), front.BaseUrl());
    // Standard output is fully buffered when it is not a terminal; without the flush these
    // addresses could show up only after the boot.
    std::fflush(stdout);

    // The same cache folder as `cache` above; if the two differed, `held` would describe a folder
    // that the boot does not use.
    Assets::PackageManager::SetSettings({work / "cache", work / "builtin"});
    Aot::RegisterLauncher();
    // Made before Start, because the loop below learns from the captured messages that the table
    // was read.
    Engine::LogCapture capture;
    Engine::ApplicationSettings settings;
    settings.extraCaFile = work / "ca.pem";
    Engine::Application app(settings);
    // The front host's address is known only at run time, so the setting is built in code, and it
    // is added before Start boots the launcher.
    auto setting = Core::New<Aot::VorqFrontSetting>();
    setting->front = Core::String::FromUtf8(front.BaseUrl());
    Engine::Resources::Add(u"VorqFrontSetting", setting);
    // The scene Boot has two objects: Logo, without components, and Launcher, whose component
    // Aot.AotMgr gets the value "Logo" for its key "logo".
    app.Start({u"Boot", {{u"Logo", {}}, {u"Launcher", {{u"Aot.AotMgr", {{u"logo", u"Logo"}}}}}}});

    // The steady clock does not follow changes of the system time, so the limit stays 120 real
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const auto frame = std::chrono::milliseconds(16);
    while (!app.IsQuitRequested() && !TableRead(capture) && std::chrono::steady_clock::now() < deadline) {
        // Each step is told 0.016 s, however long it really took. The application's time can
        // therefore lag behind the deadline, which runs on real time.
        app.Step(std::chrono::duration<double>(frame).count());
        std::this_thread::sleep_for(frame);
    }
    fmt::print("demo: requests to the front host {}, the main host {}, the fallback host {}\n", front.TotalHits(),
               main.TotalHits(), fallback.TotalHits());
    // Printed before the result is judged, so that a failed boot gets its summary too.
    PrintSummary(package, held, main, fallback);
    // The launcher quits only when the boot fails, and then with a code that is not 0.
    if (app.IsQuitRequested()) {
        fmt::print("demo: the launcher requested the exit with code {}\n", app.ExitCode());
        return app.ExitCode();
    }
    auto scene = app.Scenes().ActiveScene();
    // The loop may also have ended at the deadline, so the table is checked again, together with
    // the scene; no active scene counts as not reached.
    bool reached = scene && scene->name() == u"Aot2Hot" && TableRead(capture);
    fmt::print("demo: {}\n", reached ? "the hot-update scene runs" : "the hot-update scene was not reached in time");
    return reached ? 0 : 1;
}

}  // namespace

// Checks the command line, then the package, then the work folder, and only then calls Run. Bad
// input ends with kUsageStatus, an exception from Run with 1, and otherwise Run's result is the
// exit status.
int main(int argc, char** argv) {
    CLI::App cli{"Boots the launcher against a local asset server"};
    fs::path package = BesideExecutable("../package");
    fs::path work = BesideExecutable("../demo-run");
    bool failMain = false;
    bool keepCache = false;
    int frontFailures = 0;
    // capture_default_str copies the present value into the help text, so `package` and `work`
    // must have their defaults by now.
    cli.add_option("--package", package, "the remote package folder")->capture_default_str();
    cli.add_option("--work", work, "folder for the cache and the front configuration")->capture_default_str();
    cli.add_flag("--fail-main", failMain, "the main host answers every request with 503");
    cli.add_flag("--keep-cache", keepCache, "start from the cache of the last run");
    cli.add_option("--front-failures", frontFailures, "the front configuration host fails this many requests first")
        ->check(CLI::Range(0, 1000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through the same exception; exit prints the text and returns 0 for
        // it. Every other parse error is mapped to the one usage status.
        return cli.exit(e) == 0 ? 0 : kUsageStatus;
    }
    const auto usage = [](const std::string& message) {
        fmt::print(stderr, "demo: {}\nRun with --help for more information.\n", message);
        return kUsageStatus;
    };
    // Only reads, so a wrong package folder is refused before anything is created under --work.
    std::variant<ServedPackage, std::string> served = ReadPackage(package);
    if (auto* why = std::get_if<std::string>(&served)) return usage("--package: " + *why);
    // With an error_code the call does not throw for a file system error, and a folder that exists
    // already is no error.
    std::error_code ec;
    fs::create_directories(work, ec);
    if (ec || !fs::is_directory(work)) {
        return usage(fmt::format("--work: {} cannot be made a folder: {}", work.string(),
                                 ec ? ec.message() : "a file of that name is there"));
    }
    try {
        return Run(work, package, std::get<ServedPackage>(served), failMain, keepCache, frontFailures);
    } catch (const std::exception& e) {
        fmt::print(stderr, "demo: {}\n", e.what());
        return 1;
    }
}
