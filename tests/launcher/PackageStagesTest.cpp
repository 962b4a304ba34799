// The boot road from the package stages to the hot-update scene, against local main and fallback hosts.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "launcher/Aot2HotDigest.h"
#include "launcher/AotMgr.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/files/Sha256.h"
#include "platform/files/WholeFile.h"
#include "tests/launcher/BootFixture.h"
#include "tests/launcher/HeldRenames.h"
#include "tests/launcher/PackageRoad.h"

namespace {

namespace fs = std::filesystem;
using PackageRoadTest::Boot;
using PackageRoadTest::BootOutcome;
using PackageRoadTest::ScratchFolder;

const std::string kVersionFile = Assets::VersionFileName("DefaultPackage");
// Bound to version 1.0.0, which the expected log lines name as well; a new version of the example
// package needs both changed.
const std::string kManifestFile = Assets::ManifestFileName("DefaultPackage", "1.0.0");
const std::string kBundle = "aot2hot.bundle";

// The folder must hold the manifest of version 1.0.0, as the result of the read is used directly.
Assets::PackageManifest ManifestOf(const fs::path& package) {
    return Assets::ParseManifest(*Files::ReadWholeFile(package / kManifestFile));
}

// The lines of a boot that reaches the hot-update scene; `downloaded` adds the progress line.
std::vector<std::string> SuccessLines(bool downloaded) {
    // The order is part of the expectation: tests compare the whole vector with
    // BootOutcome::lines, so a line that the launcher or the module gains, loses or moves has to
    // be changed here too.
    std::vector<std::string> lines{"Updated package Version : 1.0.0"};
    if (downloaded) {
        // The shift rounds down to whole KB as the launcher's line does. Only the final 1/1 line
        // is expected, because Boot drops the progress lines before it.
        std::uint64_t kib = ManifestOf(PackageRoadTest::BuiltPackage()).files.at(0).size >> 10;
        lines.push_back(fmt::format("正在下载(1/1): {0}KB/{0}KB", kib));
    }
    // The module's entry point logs while the image loads; the handle of the image is released before
    // the launcher's line, and the scene file's handle before the scene is built.
    for (const char* line :
         {"Aot2Hot module loaded: Game.Aot2HotEntry registered",
          "Assets: released Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes",
          "成功加载Aot2Hot, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null热更程序集",
          "Assets: released Assets/Res/Aot2Hot/Scene/Aot2Hot.scene", "Aot2Hot scene running: Game.Aot2HotEntry woke up",
          "Item 1: 木剑 price 10 drops [2,3]", "Item 2: 铁盾 price 25 drops []", "Item 3: 药水 price 5 drops [1]",
          "Drops of 木剑: 铁盾 x1, 药水 x2", "Drops of 铁盾: none", "Drops of 药水: 木剑 x1",
          "Aot2Hot table: 3 items, 3 drops", "Aot2Hot item table: 3 records from CSV, 3 from the binary file",
          "Assets: released Assets/Res/Aot2Hot/Tables/Item.csv", "Assets: released Assets/Res/Aot2Hot/Tables/Drop.csv",
          "Assets: released Assets/Res/Aot2Hot/Tables/Item.bytes"}) {
        lines.push_back(line);
    }
    return lines;
}

// A copy of the built package whose manifest and bundle `edit` may change.
fs::path PatchedPackage(const fs::path& folder,
                        const std::function<void(Assets::PackageManifest&, std::string&)>& edit) {
    // `folder` is created by the copy, but its parent must exist; the tests pass a name below a
    // ScratchFolder.
    fs::copy(PackageRoadTest::BuiltPackage(), folder, fs::copy_options::recursive);
    Assets::PackageManifest manifest = ManifestOf(folder);
    std::string bundle = *Files::ReadWholeFile(folder / kBundle);
    // The edit runs before size and digest are computed, so the changed bundle still passes the
    // download check and the boot fails, if at all, at a later stage. An edit cannot set a wrong
    // size or digest for the first file: both are overwritten below.
    edit(manifest, bundle);
    manifest.files.at(0).size = bundle.size();
    manifest.files.at(0).sha256 =
        Files::Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(bundle.data()), bundle.size()));
    Files::WriteFileAtomically(folder / kBundle, bundle);
    Files::WriteFileAtomically(folder / kManifestFile, Assets::WriteManifest(manifest));
    return folder;
}

// An edit for PatchedPackage: one bit flipped in the middle of the hot-update image, which then fails the
// digest check.
void DamageImage(Assets::PackageManifest& manifest, std::string& bundle) {
    // Offsets in the manifest count from the start of the bundle: an image at offset 100 with size
    // 40 has its byte 120 changed. The image keeps its length, and PatchedPackage renews the
    // bundle's digest, so the fault shows only when the image itself is checked.
    auto where = manifest.Find("Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes");
    bundle[where->asset->offset + where->asset->size / 2] ^= 1;
}

// The id of a process that has ended: a child that exited and was reaped.
pid_t EndedProcess() {
    // The child has to be reaped as well: until then it remains as a zombie and its id still
    // counts as that of an existing process.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A child process that sleeps until the object ends it.
class RunningProcess {
public:
    // The child never leaves this constructor, so it runs none of the test's code. The loop is
    // there because pause returns after a handled signal.
    RunningProcess() : _pid(::fork()) {
        if (_pid == 0) {
            for (;;)
                ::pause();
        }
    }
    // SIGKILL cannot be ignored, so the wait that follows comes to an end, and no zombie stays
    // behind for later tests.
    ~RunningProcess() {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    pid_t Pid() const noexcept { return _pid; }

private:
    pid_t _pid;
};

// Looks at the filtered `lines`; reports such as "Assets: request failed" are found only in `log`.
bool HasLineStartingWith(const BootOutcome& outcome, const std::string& prefix) {
    for (const std::string& line : outcome.lines) {
        if (line.starts_with(prefix)) return true;
    }
    return false;
}

TEST(PackageStages, ColdBootDownloadsAndAWarmBootDownloadsNothing) {
    // The package hosts over HTTPS, as a game serves them, and once over plain http.
    for (bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "https" : "http");
        // Each pass has an empty cache, so the plain http pass downloads again instead of using
        // the files of the https pass.
        ScratchFolder cache("cold-warm");
        // Without a certificate the host speaks plain http; the check of the base URL below makes
        // sure that both kinds are really covered.
        auto certificate = secure ? std::optional(PackageRoadTest::HostCertificate()) : std::nullopt;
        Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, certificate);
        Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, certificate);
        ASSERT_EQ(main.BaseUrl().starts_with("https://"), secure);

        BootOutcome cold = Boot(main, fallback, cache.Path());
        // These checks come before the line comparison's long output and tell a boot that gave up
        // from one that only logged differently.
        EXPECT_FALSE(cold.quitRequested);
        EXPECT_EQ(cold.activeScene, "Aot2Hot");
        EXPECT_EQ(cold.lines, SuccessLines(true));
        // Never before the 2 s of the logo animation.
        EXPECT_GE(cold.hotUpdateSceneTime, 2.0);
        EXPECT_EQ(main.Hits(kBundle), 1);
        EXPECT_TRUE(fs::exists(cache.Path() / "DefaultPackage/files" / kBundle));

        // Same hosts and same cache: what the first boot stored is the only difference between the
        // two.
        BootOutcome warm = Boot(main, fallback, cache.Path());
        EXPECT_EQ(warm.lines, SuccessLines(false));
        // The hosts count over both boots, so still 1 means that the warm boot did not ask for the
        // bundle. SuccessLines(false) accordingly has no progress line.
        EXPECT_EQ(main.Hits(kBundle), 1);
        EXPECT_EQ(fallback.Hits(kBundle), 0);
    }
}

TEST(PackageStages, MainHostDownTheFallbackServesEverything) {
    ScratchFolder cache("fallback");
    // A host that is down still counts the requests made to it, which is what lets the test see
    // that it was asked first.
    Demo::HostFaults down;
    down.down = true;
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), down, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

    BootOutcome outcome = Boot(main, fallback, cache.Path());
    EXPECT_EQ(outcome.lines, SuccessLines(true));
    for (const std::string& file : {kVersionFile, kManifestFile, kBundle}) {
        // Exactly one hit on each side: a request goes to the fallback after the first failure,
        // without a second attempt at the main host, and a success at the fallback ends it.
        EXPECT_EQ(main.Hits(file), 1) << file;
        EXPECT_EQ(fallback.Hits(file), 1) << file;
    }
}

// A 200 answer that is not the file asked for is a failure of the main host like a status error.
TEST(PackageStages, AWrongAnswerOfTheMainHostIsAskedOfTheFallback) {
    struct Case {
        const char* name;
        // A pointer to member picks which set of faulty files the case fills, so one loop covers
        // different kinds of fault.
        std::set<std::string> Demo::HostFaults::*fault;
        std::string file;
    };
    const Case cases[] = {
        {"portal page for the version", &Demo::HostFaults::portal, kVersionFile},
        {"portal page for the manifest", &Demo::HostFaults::portal, kManifestFile},
        {"truncated manifest", &Demo::HostFaults::truncated, kManifestFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder cache("wrong-answer");
        Demo::HostFaults faults;
        faults.*c.fault = {c.file};
        Demo::AssetHost main(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

        BootOutcome outcome = Boot(main, fallback, cache.Path());
        EXPECT_FALSE(outcome.quitRequested);
        EXPECT_EQ(outcome.lines, SuccessLines(true));
        EXPECT_EQ(main.Hits(c.file), 1);
        EXPECT_EQ(fallback.Hits(c.file), 1);
        // The switch to the fallback holds for the failed request alone: the bundle is asked of
        // the main host again, which serves it.
        EXPECT_EQ(fallback.Hits(kBundle), 0);
    }
}

// A host that trickles the file is alive but would take days: once the rate has stayed below the floor for its
// window, the try ends and the fallback host serves the file.
TEST(PackageStages, AFileThatTheMainHostTricklesIsServedByTheFallback) {
    ScratchFolder cache("trickle");
    Demo::HostFaults faults;
    // Only the bundle trickles; the version and the manifest arrive at normal speed, so the boot
    // reaches the download stage.
    faults.trickle = {kBundle};
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

    // The empty `until` keeps the usual end conditions and is there to reach the last parameter,
    // the rate floor.
    BootOutcome outcome = Boot(main, fallback, cache.Path(), {}, {1024, 1});
    EXPECT_EQ(outcome.lines, SuccessLines(true));
    // One hit on the main host shows that the slow try was given up and not repeated there.
    EXPECT_EQ(main.Hits(kBundle), 1);
    EXPECT_EQ(fallback.Hits(kBundle), 1);
}

// A large file on a slow link shows the launcher's progress line while it arrives, not only once it is whole.
TEST(PackageStages, ALargeFileOnASlowLinkShowsItsProgressWhileItArrives) {
    ScratchFolder folder("slow");
    // Appends 4 << 20 zero bytes, which is 4096 KB. They come after the existing assets, so the
    // offsets in the manifest stay right and the boot still succeeds.
    const fs::path package = PatchedPackage(
        folder.Path() / "package", [](Assets::PackageManifest&, std::string& bundle) { bundle.append(4 << 20, '\0'); });
    // Taken from the patched manifest, since the size of the built package no longer applies.
    const auto kib = static_cast<int>(ManifestOf(package).files.at(0).size >> 10);
    Demo::HostFaults slow;
    slow.slow = {kBundle};
    Demo::AssetHost main(package, slow, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(package, {}, PackageRoadTest::HostCertificate());

    BootOutcome outcome = Boot(main, fallback, folder.Path() / "cache");
    EXPECT_EQ(outcome.activeScene, "Aot2Hot");
    EXPECT_EQ(main.Hits(kBundle), 1);
    EXPECT_EQ(fallback.Hits(kBundle), 0);
    // The progress lines in their order, as (files done, KiB so far).
    std::vector<std::pair<int, int>> progress;
    // Reads `log` and not `lines`, from which Boot has removed the very lines this test is about.
    for (const Engine::LogEntry& entry : outcome.log) {
        const std::string message = entry.message.ToUtf8();
        int done = 0, files = 0, sofar = 0, total = 0;
        // All four numbers must be read; other messages and levels are passed over.
        const int read = std::sscanf(message.c_str(), "正在下载(%d/%d): %dKB/%dKB", &done, &files, &sofar, &total);
        if (entry.type != Engine::LogType::Warning || read != 4) continue;
        EXPECT_EQ(files, 1);
        EXPECT_EQ(total, kib);
        progress.emplace_back(done, sofar);
    }
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::pair(1, kib));
    // Pairs compare by files done first, then by KB: (0, 900), (0, 2500), (1, 4200) is in order,
    // while a byte count that fell back would not be.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Lines at 0 KB or at the full size would appear even without progress during the transfer, so
    // only those strictly in between count.
    const auto underWay = std::count_if(progress.begin(), progress.end(), [&](const std::pair<int, int>& line) {
        return line.first == 0 && line.second > 0 && line.second < kib;
    });
    EXPECT_GE(underWay, 2);
}

TEST(PackageStages, AMainHostThatCannotBeTrustedIsRefusedForEveryRequestAndTheFallbackServes) {
    // Valid from 48 to 24 hours ago: properly issued by the trusted authority, so the dates are
    // its only fault.
    Demo::LeafOptions expired;
    expired.validFrom = std::chrono::hours(-48);
    expired.validTo = std::chrono::hours(-24);
    Demo::LeafOptions otherHost;
    // The name differs from the loopback host that the launcher connects to; the authority and the
    // dates are in order.
    otherHost.hosts = {"example.invalid"};
    struct Case {
        const char* name;
        // Each case has one fault of its own, and the expected reason tells them apart: without
        // it, a refusal for the wrong cause would pass unnoticed.
        Demo::Certificate certificate;
        // What the certificate check reports.
        std::string reason;
    } cases[] = {
        {"self-signed", Demo::SelfSigned(), "self-signed certificate"},
        {"expired", PackageRoadTest::HostCertificate(expired), "certificate has expired"},
        {"for another host", PackageRoadTest::HostCertificate(otherHost), "hostname mismatch"},
        {"from an untrusted authority", Demo::CertificateAuthority("Untrusted CA").Issue(),
         "unable to get local issuer certificate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder cache("untrusted");
        Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, c.certificate);
        Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

        BootOutcome outcome = Boot(main, fallback, cache.Path());
        EXPECT_EQ(outcome.activeScene, "Aot2Hot");
        // The version, the manifest and the file were each asked of the main host first and refused for the
        // certificate's fault; none reached the host's handler.
        EXPECT_EQ(main.TotalHits(), 0);
        for (const std::string& file : {kVersionFile, kManifestFile, kBundle}) {
            EXPECT_EQ(fallback.Hits(file), 1) << file;
            // Searched for as a part of the message, because the version request adds "?t=" and a
            // number after the file name.
            const std::string url = main.BaseUrl() + "/" + file;
            // Two prefixes are accepted since the version and the manifest are plain requests,
            // while the bundle goes through the downloader, which numbers its tries.
            EXPECT_TRUE(std::any_of(outcome.log.begin(), outcome.log.end(), [&](const Engine::LogEntry& entry) {
                const std::string message = entry.message.ToUtf8();
                return entry.type == Engine::LogType::Warning && message.find(url) != std::string::npos &&
                       message.ends_with(c.reason) &&
                       (message.starts_with("Assets: request failed: ") ||
                        message.starts_with("Assets: download try 1 of 4 failed: "));
            })) << file;
        }
    }
}

TEST(PackageStages, ARedirectFromHttpsToPlainHttpIsNotFollowed) {
    ScratchFolder cache("redirect");
    Demo::AssetHost plain(PackageRoadTest::BuiltPackage(), {});
    Demo::HostFaults redirect;
    // The target serves the right package, so following the redirect would let the boot succeed;
    // only the hit counts can show that it was not followed.
    redirect.redirectTo = plain.BaseUrl();
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), redirect, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

    BootOutcome outcome = Boot(main, fallback, cache.Path());
    EXPECT_EQ(outcome.activeScene, "Aot2Hot");
    EXPECT_EQ(plain.TotalHits(), 0);
    for (const std::string& file : {kVersionFile, kManifestFile, kBundle}) {
        // The main host was reached over a valid connection and answered once per file; the
        // redirect counts as a failure and the fallback is asked next.
        EXPECT_EQ(main.Hits(file), 1) << file;
        EXPECT_EQ(fallback.Hits(file), 1) << file;
    }
}

TEST(PackageStages, AFailingVersionRequestStopsBeforeTheManifest) {
    ScratchFolder cache("version");
    Demo::HostFaults faults;
    // Missing on both hosts, so the fallback cannot save the request.
    faults.missing = {kVersionFile};
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());

    BootOutcome outcome = Boot(main, fallback, cache.Path());
    EXPECT_TRUE(outcome.quitRequested);
    EXPECT_EQ(outcome.exitCode, Aot::AotMgr::BootFailedExitCode);
    // The text after << is evaluated only when the check fails, which is when front() has a line
    // to give.
    EXPECT_TRUE(outcome.lines.empty()) << outcome.lines.front();
    EXPECT_EQ(main.Hits(kVersionFile), 1);
    // The sum over both hosts: without a version there is no manifest name to ask for.
    EXPECT_EQ(main.Hits(kManifestFile) + fallback.Hits(kManifestFile), 0);
    EXPECT_EQ(outcome.activeScene, "Boot");
}

// Each way in which the road gives up writes why to the log before the engine notes the exit request: the
// failed requests with their host and status at warning level and the switch to the fallback host, the
// cache that cannot be made, the module image that the digest check rejects.
TEST(PackageStages, EveryQuitPathLogsItsReason) {
    using Engine::LogType;
    struct Line {
        LogType type;
        std::string pattern;
    };
    struct Case {
        const char* name;
        std::set<std::string> missing;
        bool damagedImage = false;
        bool cacheBlocked = false;
        // The lines each quit path must write, in this order (and others between), as regular expressions in
        // which MAIN and FALLBACK stand for the hosts' base URLs.
        std::vector<Line> reasons;
    };
    // Matches whatever digest the rejected image has; the expected one is spelled out, so the line
    // has to name the digest built into the launcher.
    const std::string digest = "[0-9a-f]{64}";
    const Case cases[] = {
        {"version on neither host",
         {kVersionFile},
         false,
         false,
         {{LogType::Warning, "Assets: request failed: MAIN/" + kVersionFile + "\\?t=[0-9]+: HTTP 404"},
          {LogType::Warning, "Assets: the main host failed, trying the fallback host: FALLBACK/" + kVersionFile + ".*"},
          {LogType::Warning, "Assets: request failed: FALLBACK/" + kVersionFile + "\\?t=[0-9]+: HTTP 404"}}},
        {"manifest on neither host",
         {kManifestFile},
         false,
         false,
         {{LogType::Warning, "Assets: request failed: MAIN/" + kManifestFile + ": HTTP 404"},
          {LogType::Warning, "Assets: the main host failed, trying the fallback host: FALLBACK/" + kManifestFile},
          {LogType::Warning, "Assets: request failed: FALLBACK/" + kManifestFile + ": HTTP 404"}}},
        {"cache that cannot be made",
         {},
         false,
         true,
         {{LogType::Error, "Assets: cannot initialise package DefaultPackage: cannot create the cache folder .*"}}},
        {"module image that fails the digest check",
         {},
         true,
         false,
         {{LogType::Error, "Aot2Hot.bytes rejected: its SHA-256 is " + digest + ", the build expects " +
                               std::string(Aot::ExpectedAot2HotDigest())}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder("reasons");
        // Every case gets a copy of the package, though only the last damages it; for the others
        // the edit leaves image and manifest as they were.
        fs::path package =
            PatchedPackage(folder.Path() / "package", [&](Assets::PackageManifest& manifest, std::string& bundle) {
                if (c.damagedImage) DamageImage(manifest, bundle);
            });
        fs::path cache = folder.Path() / "cache";
        // A cache folder below a plain file cannot be made, whoever runs the test.
        if (c.cacheBlocked) {
            Files::WriteFileAtomically(folder.Path() / "file", "not a folder");
            cache = folder.Path() / "file" / "cache";
        }
        Demo::HostFaults faults;
        // Given to both hosts, as a file missing on one alone would be fetched from the other and
        // the boot would go on.
        faults.missing = c.missing;
        Demo::AssetHost main(package, faults, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(package, faults, PackageRoadTest::HostCertificate());

        BootOutcome outcome = Boot(main, fallback, cache);
        ASSERT_TRUE(outcome.quitRequested);
        auto next = outcome.log.begin();
        // Taken by value because the placeholders are replaced in the pattern, and the cases are
        // const.
        for (Line reason : c.reasons) {
            // The base URLs are known only once the hosts run, so the placeholders are filled in
            // here; a pattern holds each of them at most once.
            for (auto [host, url] : {std::pair{"MAIN", main.BaseUrl()}, std::pair{"FALLBACK", fallback.BaseUrl()}}) {
                if (const std::size_t at = reason.pattern.find(host); at != std::string::npos)
                    reason.pattern.replace(at, std::string_view(host).size(), url);
            }
            const std::regex pattern(reason.pattern);
            // Each search starts from the previous match, so the reasons must appear in the listed
            // order while other lines may stand between them. regex_match wants the whole message
            // to fit, not a part of it.
            next = std::find_if(next, outcome.log.end(), [&](const Engine::LogEntry& entry) {
                return entry.type == reason.type && std::regex_match(entry.message.ToUtf8(), pattern);
            });
            ASSERT_NE(next, outcome.log.end()) << reason.pattern;
        }
        ASSERT_FALSE(outcome.log.empty());
        // The exit request has to be the very last entry, so the reasons found above were all
        // written before it.
        EXPECT_EQ(outcome.log.back().message.ToUtf8(), BootTest::QuitLine);
    }
}

TEST(PackageStages, BadDownloadsAreTriedAgainThenReportedAndNeverCached) {
    struct Case {
        const char* name;
        std::set<std::string> Demo::HostFaults::*fault;
        const char* reason;
    };
    const Case cases[] = {
        {"corrupt", &Demo::HostFaults::corrupt, "SHA-256 does not match"},
        {"drop", &Demo::HostFaults::drop, "Transferred a partial file"},
    };
    for (const Case& c : cases) {
        // Both hosts spoil the bundle, so each of the tries fails and the downloader runs out of
        // them.
        Demo::HostFaults faults;
        faults.*c.fault = {kBundle};
        SCOPED_TRACE(c.name);
        ScratchFolder cache(c.name);
        Demo::AssetHost main(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), faults, PackageRoadTest::HostCertificate());

        BootOutcome outcome = Boot(main, fallback, cache.Path());
        EXPECT_TRUE(outcome.quitRequested);
        EXPECT_EQ(outcome.exitCode, Aot::AotMgr::BootFailedExitCode);
        // One try and three more, alternating between the hosts.
        EXPECT_EQ(main.Hits(kBundle), 2);
        EXPECT_EQ(fallback.Hits(kBundle), 2);
        // Just the version and the error: a progress line here would mean that a rejected file was
        // counted as done.
        ASSERT_EQ(outcome.lines.size(), 2u);
        EXPECT_EQ(outcome.lines[0], "Updated package Version : 1.0.0");
        EXPECT_TRUE(outcome.lines[1].starts_with("OnDownloadError:aot2hot.bundle > ")) << outcome.lines[1];
        EXPECT_NE(outcome.lines[1].find(c.reason), std::string::npos) << outcome.lines[1];
        EXPECT_FALSE(fs::exists(cache.Path() / "DefaultPackage/files" / kBundle));
        const fs::path partial = cache.Path() / "DefaultPackage/partial";
        // Either state is fine: the folder was never made, or it was made and the failed tries
        // removed their files.
        EXPECT_TRUE(!fs::exists(partial) || fs::is_empty(partial));
    }
}

// The hosts published a wrong digest for the bundle and then corrected the manifest under the same version:
// the boot whose download rejected the bytes leaves no trusted manifest behind, so the next boot asks the
// hosts again and gets the corrected one.
TEST(PackageStages, AFileThatFailsVerificationMakesTheCachedManifestStale) {
    ScratchFolder folder("stale");
    const fs::path package = folder.Path() / "package";
    fs::copy(PackageRoadTest::BuiltPackage(), package, fs::copy_options::recursive);
    // Read before the manifest is overwritten, so that it can be put back byte for byte for the
    // second boot.
    const std::string corrected = *Files::ReadWholeFile(package / kManifestFile);
    Assets::PackageManifest wrong = ManifestOf(package);
    // Has the length of a real digest, so the manifest is still accepted and the mismatch appears
    // only once the bundle's bytes are checked.
    wrong.files.at(0).sha256 = std::string(64, '0');
    Files::WriteFileAtomically(package / kManifestFile, Assets::WriteManifest(wrong));
    Demo::AssetHost main(package, {}, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(package, {}, PackageRoadTest::HostCertificate());

    BootOutcome rejected = Boot(main, fallback, folder.Path() / "cache");
    EXPECT_TRUE(rejected.quitRequested);
    EXPECT_FALSE(fs::exists(folder.Path() / "cache/DefaultPackage/files" / kBundle));

    // The hosts serve from this folder, so the running hosts hand out the corrected manifest from
    // now on. The version is the same, and nothing but the cache's own state can make the launcher
    // ask again.
    Files::WriteFileAtomically(package / kManifestFile, corrected);
    BootOutcome next = Boot(main, fallback, folder.Path() / "cache");
    EXPECT_EQ(next.lines, SuccessLines(true));
    // One request per boot. It would stay at 1 if the second boot had used a manifest kept from
    // the first.
    EXPECT_EQ(main.Hits(kManifestFile), 2);
}

// Temporary files as a download or a cache write killed mid-file leaves them ("<file>.<pid>.<n>"): the next
// download or write beside them removes those of processes that are gone and keeps those of running ones, this
// process included.
TEST(PackageStages, DownloadsAndCacheWritesRemoveTheTemporaryFilesOfEndedProcessesOnly) {
    ScratchFolder cache("orphans");
    const pid_t ended = EndedProcess();
    // Declared in the test's scope so that the process is alive during the boot and during the
    // checks after it.
    const RunningProcess running;
    const fs::path partial = cache.Path() / "DefaultPackage/partial";
    const fs::path manifests = cache.Path() / "DefaultPackage/manifests";
    // Two in the download folder, one of them for a bundle that this boot does not fetch, and one
    // beside the manifests: the clean-up goes by the process id in the name, not by the file being
    // written.
    const std::vector<fs::path> orphans{partial / fmt::format("{}.{}.0", kBundle, ended),
                                        partial / fmt::format("tables.bundle.{}.12", ended),
                                        manifests / fmt::format("{}.{}.3", kManifestFile, ended)};
    // Names that must survive: those with the id of the live child or of this process, one without
    // the pattern, and "x.0.0", which has the pattern but an id of 0 that stands for no single
    // process.
    const std::vector<fs::path> kept{partial / fmt::format("{}.{}.0", kBundle, running.Pid()),
                                     partial / fmt::format("{}.{}.999999", kBundle, ::getpid()), partial / "notes.txt",
                                     partial / "x.0.0",
                                     manifests / fmt::format("{}.{}.1", kManifestFile, running.Pid())};
    for (const auto* paths : {&orphans, &kept}) {
        for (const fs::path& path : *paths)
            Files::WriteFileAtomically(path, "half a file");
    }
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());

    BootOutcome outcome = Boot(main, fallback, cache.Path());
    // The leftovers must not disturb the boot: it still downloads the bundle and writes the usual
    // lines.
    EXPECT_EQ(outcome.lines, SuccessLines(true));
    for (const fs::path& path : orphans)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}

// A boot whose cache already holds the verified package has nothing to write: it gets through on a cache
// that refuses every write, as on a full disk.
TEST(PackageStages, AWarmBootNeedsNoWritableCache) {
    ScratchFolder cache("read-only");
    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
    // The first boot fills the cache while it is writable; if it fails, the rest would prove
    // nothing.
    ASSERT_EQ(Boot(main, fallback, cache.Path()).lines, SuccessLines(true));

    // Declared after `cache` so that it is destroyed first: the folder can be removed only when
    // the protection is off again.
    const PackageRoadTest::WriteProtectedTree protection(cache.Path());
    // Checks that the protection works for this user and file system. For the superuser the
    // permission bits alone would not stop the write, and the test would pass for the wrong
    // reason.
    ASSERT_FALSE(std::ofstream(cache.Path() / "DefaultPackage/manifests/probe").is_open()) << "writes still succeed";
    BootOutcome warm = Boot(main, fallback, cache.Path());
    EXPECT_FALSE(warm.quitRequested);
    EXPECT_EQ(warm.lines, SuccessLines(false));
}

// Two launchers on one cache: the second has written the manifest under its temporary name and not yet renamed
// it into place while the first boots from start to end. Each writer has a temporary name of its own, so
// neither fails the other's write, and no temporary file is left.
TEST(PackageStages, TwoLaunchersOnOneCacheDoNotFailEachOthersWrites) {
    using PackageRoadTest::HeldRenames;
    ScratchFolder cache("shared");
    const fs::path manifests = cache.Path() / "DefaultPackage/manifests";
    // Throws when the folder does not exist, so it may be called only after a launcher has begun
    // to write its manifest.
    auto entries = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(manifests))
            names.insert(entry.path().filename().string());
        return names;
    };
    // The child makes its own hosts, as threads of the parent do not exist in a forked process. It
    // shares the cache folder through the file system.
    HeldRenames second([&](const HeldRenames::Hold& hold) {
        Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
        // `until` serves as a hook in the stepping loop: the files that Boot writes before the
        // first frame are renamed freely, and the launcher's renames are held from then on.
        // Returning false lets the boot run to its usual end.
        BootOutcome outcome = Boot(main, fallback, cache.Path(), [&](const std::vector<std::string>&) {
            hold();
            return false;
        });
        // The child's checks cannot report to the parent's test, so its result travels as the exit
        // status.
        return outcome.quitRequested || outcome.activeScene != "Aot2Hot" ? 1 : 0;
    });
    const HeldRenames::Wait held = second.WaitForRename(std::chrono::seconds(20));
    // Skipped rather than failed, since the kernel or its settings may not offer the notification.
    if (held == HeldRenames::Wait::Unsupported) GTEST_SKIP() << "this system cannot hold another process's renames";
    ASSERT_EQ(held, HeldRenames::Wait::Held);
    // The single entry is the second launcher's temporary file, and the final name is not there
    // yet: the hold caught it between the write and the rename.
    ASSERT_EQ(entries().size(), 1u);
    ASSERT_FALSE(fs::exists(manifests / kManifestFile));

    Demo::AssetHost main(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(PackageRoadTest::BuiltPackage(), {}, PackageRoadTest::HostCertificate());
    // Runs from start to end while the other launcher is still held, and has to download for
    // itself because the cache has no finished manifest.
    EXPECT_EQ(Boot(main, fallback, cache.Path()).lines, SuccessLines(true));
    // Releases the held rename, which now replaces the manifest that the first launcher put in
    // place; status 0 means that this did not disturb the second boot.
    EXPECT_EQ(second.Finish(std::chrono::seconds(20)), 0);
    EXPECT_EQ(entries(), std::set<std::string>{kManifestFile});
}

TEST(PackageStages, AnImageThatDoesNotMatchTheDigestIsNeverLoaded) {
    ScratchFolder folder("digest");
    fs::path package = PatchedPackage(folder.Path() / "package", DamageImage);
    Demo::AssetHost main(package, {}, PackageRoadTest::HostCertificate());
    Demo::AssetHost fallback(package, {}, PackageRoadTest::HostCertificate());
    // Earlier boots in this process may have left module images mapped, so the count is compared
    // with this one and not with 0.
    int imagesBefore = PackageRoadTest::LoadedModuleImages();

    BootOutcome outcome = Boot(main, fallback, folder.Path() / "cache");
    EXPECT_TRUE(outcome.quitRequested);
    EXPECT_EQ(outcome.exitCode, Aot::AotMgr::BootFailedExitCode);
    // The first line comes from the module's entry point while its image loads, the second from
    // the launcher afterwards; without either, no code of the image has run.
    EXPECT_FALSE(HasLineStartingWith(outcome, "Aot2Hot module loaded"));
    EXPECT_FALSE(HasLineStartingWith(outcome, "成功加载"));
    EXPECT_FALSE(HasLineStartingWith(outcome, "Aot2Hot scene running"));
    EXPECT_EQ(PackageRoadTest::LoadedModuleImages(), imagesBefore);
    EXPECT_EQ(outcome.activeScene, "Boot");
}

TEST(PackageStages, AHotUpdateSceneThatFailsToLoadIsReportedAndTheBootSceneStays) {
    const std::string scene = "Assets/Res/Aot2Hot/Scene/Aot2Hot.scene";
    struct Case {
        const char* name;
        std::function<void(Assets::PackageManifest&, std::string&)> edit;
        std::string report;
    };
    const Case cases[] = {
        {"not in the manifest",
         [&](Assets::PackageManifest& manifest, std::string&) {
             // Only the entry in the manifest goes; the bytes stay in the bundle, so the download
             // succeeds and the lookup by address fails.
             std::erase_if(manifest.files.at(0).assets,
                           [&](const Assets::ManifestAsset& asset) { return asset.address == scene; });
         },
         "Engine::AsyncOperationException: no asset at address " + scene},
        {"not a scene file",
         [&](Assets::PackageManifest& manifest, std::string& bundle) {
             // Overwrites the first byte of the scene file, so the address is found but the
             // content no longer begins as a JSON object.
             bundle[manifest.Find(scene)->asset->offset] = '!';
         },
         "Engine::AsyncOperationException: Scene file: not a JSON object."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder("scene");
        fs::path package = PatchedPackage(folder.Path() / "package", c.edit);
        Demo::AssetHost main(package, {}, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(package, {}, PackageRoadTest::HostCertificate());

        // This failure brings neither an exit request nor the table line, so without `until` the
        // boot would be stepped for the full 30 s. The reported exception is the sign to stop.
        BootOutcome outcome = Boot(main, fallback, folder.Path() / "cache", [](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.starts_with("Engine::"); });
        });
        EXPECT_FALSE(outcome.quitRequested);
        EXPECT_EQ(outcome.activeScene, "Boot");
        // The module was loaded before the scene was asked for, which places the failure in the
        // scene stage.
        EXPECT_TRUE(HasLineStartingWith(outcome, "成功加载"));
        ASSERT_FALSE(outcome.lines.empty());
        EXPECT_TRUE(outcome.lines.back().starts_with(c.report)) << outcome.lines.back();
    }
}

TEST(PackageStages, ManifestFileNamesReachingOutsideTheCacheFailTheStage) {
    for (std::string name : {std::string("../x"), std::string("/tmp/package-road-absolute-x")}) {
        SCOPED_TRACE(name);
        ScratchFolder folder("names");
        fs::path package = folder.Path() / "package";
        // An edit that changes nothing; the call is used for its copy of the package.
        PatchedPackage(package, [](Assets::PackageManifest&, std::string&) {});
        std::string text = *Files::ReadWholeFile(package / kManifestFile);
        // Replaces the name with its quotes, hence the 2 extra characters: 14 for aot2hot.bundle
        // and 16 in all. The quotes keep the search from hitting a longer string that contains the
        // name.
        text.replace(text.find("\"" + kBundle + "\""), kBundle.size() + 2, "\"" + name + "\"");
        Files::WriteFileAtomically(package / kManifestFile, text);
        Demo::AssetHost main(package, {}, PackageRoadTest::HostCertificate());
        Demo::AssetHost fallback(package, {}, PackageRoadTest::HostCertificate());

        BootOutcome outcome = Boot(main, fallback, folder.Path() / "cache");
        EXPECT_TRUE(outcome.quitRequested);
        EXPECT_EQ(outcome.exitCode, Aot::AotMgr::BootFailedExitCode);
        // The version was read, but no download began: there is neither a progress line nor an
        // OnDownloadError line.
        EXPECT_EQ(outcome.lines, std::vector<std::string>{"Updated package Version : 1.0.0"});
        // "../x" below a folder of the package, such as files, would end up here; the next line
        // looks one level higher. The absolute name would replace the whole path when joined, so
        // it is looked for as it stands.
        EXPECT_FALSE(fs::exists(folder.Path() / "cache/DefaultPackage/x"));
        EXPECT_FALSE(fs::exists(folder.Path() / "cache/x"));
        EXPECT_FALSE(fs::exists("/tmp/package-road-absolute-x"));
        // The version is not recorded in the cache either, so the rejected manifest leaves no sign
        // of a finished update.
        EXPECT_FALSE(fs::exists(folder.Path() / "cache/DefaultPackage" / Assets::VersionFileName("DefaultPackage")));
    }
}

}  // namespace
