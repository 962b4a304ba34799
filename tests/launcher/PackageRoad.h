// Boots the launcher against local asset hosts serving the example package, and records what it did.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "examples/server/AssetServer.h"
#include "platform/assets/FileDownloader.h"
#include "platform/engine/Log.h"

namespace PackageRoadTest {

// The example package that the build made, with the module whose digest the launcher expects.
std::filesystem::path BuiltPackage();

// A certificate for the loopback hosts (valid unless `options` say otherwise), issued by the authority that
// every Boot trusts.
Demo::Certificate HostCertificate(const Demo::LeafOptions& options = {});

// A fresh folder below the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

// Makes a folder tree refuse every write while the object lives, as a full disk does: nothing in it can be
// created, changed, renamed or removed. Permission bits do not bind the superuser, so the tree is also
// marked immutable when the process may do that.
class WriteProtectedTree {
public:
    explicit WriteProtectedTree(const std::filesystem::path& root);
    ~WriteProtectedTree();
    WriteProtectedTree(const WriteProtectedTree&) = delete;
    WriteProtectedTree& operator=(const WriteProtectedTree&) = delete;

private:
    struct Entry {
        std::filesystem::path path;
        std::filesystem::perms perms;
        bool immutable;
    };
    std::vector<Entry> _entries;
};

// What one boot left behind.
struct BootOutcome {
    // The log lines of the launcher, the package manager's loads and the module, in order: every line of
    // `log` but the stand-ins' reports of failed requests and tries, of the switch to the fallback host and
    // of the exit request, and but the progress lines written while files were still to come.
    std::vector<std::string> lines;
    // Every log line, in order.
    std::vector<Engine::LogEntry> log;
    bool quitRequested = false;
    // The exit code the application was asked for; 0 while no exit was requested.
    int exitCode = 0;
    // The name of the active scene when the boot ended.
    std::string activeScene;
    // The frame time at which the hot-update scene became active, negative when it never did.
    double hotUpdateSceneTime = -1;
};

// Boots once: a front configuration (served over HTTPS) naming `main` and `fallback`, the package cache in
// `cache`, the authority of HostCertificate trusted through the application's extra authority file; steps
// frames until the exit is requested, the hot-update scene has read its table, `until` holds for the log
// lines so far (when given), or 30 s have passed. Download tries have the rate floor `downloadRateFloor`.
BootOutcome Boot(const Demo::AssetHost& main, const Demo::AssetHost& fallback, const std::filesystem::path& cache,
                 const std::function<bool(const std::vector<std::string>& lines)>& until = {},
                 Assets::RateFloor downloadRateFloor = {});

// Number of mappings of hot-update module images in this process.
int LoadedModuleImages();

}  // namespace PackageRoadTest
