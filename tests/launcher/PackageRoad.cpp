/*
 * Runs the launcher's whole boot inside the test process and condenses it into a BootOutcome. Boot
 * serves a front configuration that names the two given hosts, resets the package manager and load
 * hooks, steps an application until an end condition holds, and then filters the captured log.
 * Certificates for the hosts and the authority file that the application reads come from one
 * shared authority. The package manager, load hooks and console switch are state of the process,
 * so boots have to run one after another.
 */
#include "tests/launcher/PackageRoad.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "launcher/LauncherRegistration.h"
#include "launcher/VorqFrontSetting.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/WholeFile.h"
#include "tests/support/StepUntil.h"

namespace PackageRoadTest {

// Starts from the executable's own path, so the working directory does not matter; the three
// parent_path calls strip the file name, "launcher" and "tests".
std::filesystem::path BuiltPackage() {
    // Tests run from <build>/tests/launcher; the example package is <build>/examples/package.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "examples" /
           "package";
}

namespace {

// One authority for the process, made on first use: a certificate from HostCertificate is accepted
// only because Boot writes the root of this same object to ca.pem.
const Demo::CertificateAuthority& Authority() {
    static const Demo::CertificateAuthority authority("Package Road CA");
    return authority;
}

// A line in which a stand-in reports a failure on the road or the exit request, rather than a line that the
// launcher or the module writes.
bool IsStandInReport(const Engine::LogEntry& entry) {
    // The level matters for "Assets: " lines: "Assets: released ..." at Log level is kept for the
    // tests to compare, while warnings and errors are dropped. "Application: " lines go at any
    // level.
    const std::string message = entry.message.ToUtf8();
    return (entry.type != Engine::LogType::Log && message.starts_with("Assets: ")) ||
           message.starts_with("Application: ");
}

// A progress line written while files are still to come ("正在下载(a/b)" with a below b): how many of them a
// boot writes depends on how the bytes arrive.
bool IsProgressUnderWay(const Engine::LogEntry& entry) {
    // (0/1) is under way and dropped; (1/1) fails `done < total` and is kept, so a download leaves
    // a predictable final line.
    const std::string message = entry.message.ToUtf8();
    int done = 0;
    int total = 0;
    return entry.type == Engine::LogType::Warning &&
           std::sscanf(message.c_str(), "正在下载(%d/%d)", &done, &total) == 2 && done < total;
}

}  // namespace

Demo::Certificate HostCertificate(const Demo::LeafOptions& options) { return Authority().Issue(options); }

// The process id keeps test processes running side by side apart. Within one process, two live
// objects need different names, since the constructor empties whatever is at the path.
ScratchFolder::ScratchFolder(const std::string& name)
    : _path(std::filesystem::temp_directory_path() / fmt::format("package-road-{}-{}", ::getpid(), name)) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code, because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

namespace {

// Sets or clears the immutable attribute of `path`; false when the file system or the process cannot.
bool SetImmutable(const std::filesystem::path& path, bool on) {
    // O_NONBLOCK keeps a FIFO from blocking the open, and O_NOFOLLOW makes a symbolic link fail
    // instead of changing its target.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read first so that the file's other attributes survive the write.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

WriteProtectedTree::WriteProtectedTree(const std::filesystem::path& root) {
    // The paths are listed before anything changes, the root first and each folder before its
    // contents.
    std::vector<std::filesystem::path> paths{root};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        paths.push_back(entry.path());
    for (const std::filesystem::path& path : paths) {
        // Permissions are saved and reduced before the immutable mark is set, because an immutable
        // file refuses a permission change.
        const std::filesystem::perms perms = std::filesystem::status(path).permissions();
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        _entries.push_back({path, perms, SetImmutable(path, true)});
    }
}

WriteProtectedTree::~WriteProtectedTree() {
    // Undone in the opposite order: the mark goes first, and only where it was set here, then the
    // old permissions come back.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        std::error_code ignored;
        if (it->immutable) SetImmutable(it->path, false);
        std::filesystem::permissions(it->path, it->perms, ignored);
    }
}

BootOutcome Boot(const Demo::AssetHost& main, const Demo::AssetHost& fallback, const std::filesystem::path& cache,
                 const std::function<bool(const std::vector<std::string>& lines)>& until,
                 Assets::RateFloor downloadRateFloor) {
    ScratchFolder front("front");
    Authority().Root().WriteCertificate(front.Path() / "ca.pem");
    // Doubled braces are literal braces to fmt::format; the two {} take the base URLs of `main`
    // and `fallback`.
    Files::WriteFileAtomically(front.Path() / "StandaloneWindows64.json",
                               fmt::format(R"({{"focusVersion":"1.0.0","cdn":"","defaultHostServer":"{}",)"
                                           R"("fallbackHostServer":"{}"}})",
                                           main.BaseUrl(), fallback.BaseUrl()));
    Demo::AssetHost frontHost(front.Path(), {}, HostCertificate());

    // Drops what an earlier boot in this process left in the package manager before the new cache
    // folder is set.
    Assets::PackageManager::Destroy();
    Assets::PackageManager::SetSettings({cache, cache / "builtin", downloadRateFloor});
    Engine::LoadHooks::Clear();
    Aot::RegisterLauncher();

    // Lives outside the block below, so it also takes lines written while the application is
    // destroyed.
    Engine::LogCapture capture;
    Engine::Debug::SetConsoleOutput(false);
    BootOutcome outcome;
    {
        Engine::ApplicationSettings settings;
        settings.realTime = false;
        settings.extraCaFile = front.Path() / "ca.pem";
        Engine::Application app(settings);
        auto setting = Core::New<Aot::VorqFrontSetting>();
        setting->front = Core::String::FromUtf8(frontHost.BaseUrl());
        Engine::Resources::Add(u"VorqFrontSetting", setting);
        Engine::SceneDescription boot{u"Boot", {{u"Logo", {}}, {u"Launcher", {{u"Aot.AotMgr", {{u"logo", u"Logo"}}}}}}};
        app.Start(boot);
        // `until` is asked only while the table line is absent, and it sees all messages so far,
        // not just new ones.
        auto ended = [&] {
            auto messages = capture.Messages();
            return std::any_of(messages.begin(), messages.end(),
                               [](const std::string& m) { return m.starts_with("Aot2Hot table:"); }) ||
                   (until && until(messages));
        };
        auto step = [&] {
            app.Step(0.05);
            auto scene = app.Scenes().ActiveScene();
            // The negative start value makes this record the first frame with the scene and no
            // later one.
            if (outcome.hotUpdateSceneTime < 0 && scene && scene->name() == u"Aot2Hot") {
                outcome.hotUpdateSceneTime = app.Time();
            }
        };
        TestSupport::StepUntil(
            step, [&] { return app.IsQuitRequested() || ended(); }, std::chrono::seconds(30));
        // Read while the application still exists; the closing brace below destroys it.
        outcome.quitRequested = app.IsQuitRequested();
        outcome.exitCode = app.ExitCode();
        if (auto scene = app.Scenes().ActiveScene()) outcome.activeScene = scene->name().ToUtf8();
    }
    Engine::Debug::SetConsoleOutput(true);
    // `log` keeps every entry; `lines` gets those that neither filter claims, in the same order.
    outcome.log = capture.Entries();
    for (const Engine::LogEntry& entry : outcome.log) {
        if (!IsStandInReport(entry) && !IsProgressUnderWay(entry)) outcome.lines.push_back(entry.message.ToUtf8());
    }
    Assets::PackageManager::Destroy();
    return outcome;
}

int LoadedModuleImages() {
    std::ifstream in("/proc/self/maps");
    std::string line;
    int count = 0;
    std::string last;
    while (std::getline(in, line)) {
        // Segments of one image follow each other in the map: lines with inodes 77, 77, 77, 80, 80
        // count as 2.
        std::size_t at = line.find("/memfd:hotupdate-module");
        if (at == std::string::npos) continue;
        // One image maps several segments; count each image (its inode) once.
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode;
        fields >> range >> perms >> offset >> device >> inode;
        if (inode != last) ++count;
        last = inode;
    }
    return count;
}

}  // namespace PackageRoadTest
