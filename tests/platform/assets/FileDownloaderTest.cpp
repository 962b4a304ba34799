/*
 * Runs Assets::DownloadFiles against a main and a fallback loopback server and checks which files
 * land on disk, which callbacks fire and how often each host is asked. The fixture gives both
 * servers the same routes, one of them good and the others each faulty or slow in one way. Job()
 * pairs a path on each host with the size and digest of one common body, so the chosen routes
 * decide how a download ends. Handlers run on server threads, which is why they count hits under a
 * mutex and watch an atomic flag that frees the held ones when a test is over.
 */
#include "platform/assets/FileDownloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/Sha256.h"
#include "tests/platform/assets/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// Two hosts: /good serves the expected bytes, /bad other bytes of the same size, /drop stops half-way.
class FileDownloaderTest : public ::testing::Test {
protected:
    // 40003 bytes. The tail differs from the filler, so a file that lost its end or has it in the
    // wrong place cannot pass for the body.
    const std::string body = std::string(40000, 'x') + "end";
    AssetsTest::LoopbackServer main;
    AssetsTest::LoopbackServer fallback;
    // Guards `hits`, and in the test of two downloads at once also that test's own shared state.
    std::mutex mutex;
    // Requests by host and path, for example "main/good".
    std::map<std::string, int> hits;
    // Ends the handlers of /trickle and /stall, which would otherwise go on long after the
    // download gave up on them.
    std::atomic<bool> released = false;
    fs::path dir;

    void SetUp() override {
        // The process id and the test's name give each test a folder of its own, even with several
        // runs at once.
        dir = fs::temp_directory_path() / ("downloader-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        for (auto* server : {&main, &fallback}) {
            // The handlers capture this string by value, because they run long after this turn of
            // the loop has ended.
            std::string host = server == &main ? "main" : "fallback";
            server->http.Get("/good", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/good");
                res.set_content(body, "application/octet-stream");
            });
            server->http.Get("/bad", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/bad");
                res.set_content(std::string(body.size(), 'y'), "application/octet-stream");
            });
            server->http.Get("/drop", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/drop");
                res.set_content_provider(body.size(), "application/octet-stream",
                                         [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             // The first call sends 20001 of the promised 40003
                                             // bytes. The second comes with offset 20001 and
                                             // returns false, which makes httplib drop the
                                             // connection before the answer is complete.
                                             if (offset > 0) return false;
                                             sink.write(body.data(), body.size() / 2);
                                             return true;
                                         });
            });
            // A fortieth of the body every 100 ms: four seconds in all, longer than a three-second limit, and
            // never idle for anything like that long.
            server->http.Get("/slow", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/slow");
                res.set_content_provider(body.size(), "application/octet-stream",
                                         [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                             // A piece is 40003 / 40 + 1 = 1001 bytes. After 39
                                             // pieces 39039 bytes are out, and the fortieth
                                             // carries the remaining 964, so the minimum keeps the
                                             // last write inside the body.
                                             const std::size_t n = std::min(body.size() - offset, body.size() / 40 + 1);
                                             sink.write(body.data() + offset, n);
                                             return true;
                                         });
            });
            // Two bytes every 100 ms: alive, and far below any useful rate.
            server->http.Get("/trickle", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/trickle");
                res.set_content_provider(body.size(), "application/octet-stream",
                                         [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                             // About 20 bytes a second, at which the 40003 bytes
                                             // would take over half an hour.
                                             sink.write(body.data() + offset,
                                                        std::min<std::size_t>(2, body.size() - offset));
                                             return !released;
                                         });
            });
            // One byte, then nothing until the test ends.
            server->http.Get("/stall", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/stall");
                res.set_content_provider(body.size(), "application/octet-stream",
                                         [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset == 0) {
                                                 sink.write(body.data(), 1);
                                                 return true;
                                             }
                                             // The connection stays open without any traffic, so
                                             // only the client's own time limit can end the try.
                                             while (!released)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                             return false;
                                         });
            });
            server->http.Get("/down", [this, host](const httplib::Request&, httplib::Response& res) {
                Count(host + "/down");
                res.status = 503;
            });
            server->Start();
        }
    }
    void TearDown() override {
        // Set before anything else, so that held handlers return and the servers can stop when the
        // fixture is destroyed.
        released = true;
        fs::remove_all(dir);
    }

    void Count(const std::string& key) {
        std::lock_guard lock(mutex);
        ++hits[key];
    }

    Assets::DownloadJob Job(const std::string& name, const std::string& mainPath, const std::string& fallbackPath) {
        // Size and digest are those of `body` whatever the path. The answer of /bad therefore has
        // the right size and can be told apart only by its digest. The partial file has a folder
        // of its own, apart from the target.
        return {name,       main.Url() + mainPath, fallback.Url() + fallbackPath, body.size(), Files::Sha256Hex(body),
                dir / name, dir / "partial" / name};
    }
};

TEST_F(FileDownloaderTest, VerifiedFilesArriveAndBadOnesLeaveNothing) {
    // One row is one download with up to four tries that alternate between the hosts. With /bad on
    // both, each host is asked twice and all four answers are rejected. With /bad and then /good,
    // the main host is asked once and rejected once, and the fallback's first answer ends the job.
    // /drop adds nothing to `rejected`, since its answer never becomes whole.
    struct Case {
        const char* mainPath;
        const char* fallbackPath;
        bool arrives;
        int mainHits;
        int fallbackHits;
        // Tries whose whole answer had other bytes than the job's; a lost connection or an error status is
        // no such answer.
        int rejected;
    };
    // Three further tries: main, fallback, main, fallback.
    const Case cases[] = {
        {"/good", "/good", true, 1, 0, 0},  {"/down", "/good", true, 1, 1, 0}, {"/bad", "/bad", false, 2, 2, 4},
        {"/drop", "/drop", false, 2, 2, 0}, {"/drop", "/good", true, 1, 1, 0}, {"/bad", "/good", true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        hits.clear();
        // Removes the file an earlier row placed. Nothing here creates the folder again, so the
        // rows that arrive also show that DownloadFiles makes the folders it needs.
        fs::remove_all(dir);
        std::vector<Assets::DownloadJob> jobs{Job("f.bundle", c.mainPath, c.fallbackPath)};
        std::vector<std::string> done;
        std::vector<std::string> errors;
        int rejected = 0;
        // The callbacks stand in this order: file arrived, file failed for good, one answer
        // rejected. The last can fire several times for a file that arrives in the end or fails.
        Assets::DownloadObserver observer{
            [&](const Assets::DownloadJob& j) { done.push_back(j.name); },
            [&](const Assets::DownloadJob& j, const std::string& e) { errors.push_back(j.name + ": " + e); },
            [&](const Assets::DownloadJob&) { ++rejected; }};
        // The second number is the count of further tries after the first, and the third is the
        // time limit in seconds.
        int failed = Assets::DownloadFiles(jobs, {10, 3, 10}, observer);
        SCOPED_TRACE(std::string(c.mainPath) + " " + c.fallbackPath);
        // The result counts files, not tries: four failed tries of one file still give 1.
        EXPECT_EQ(failed, c.arrives ? 0 : 1);
        EXPECT_EQ(done.size(), c.arrives ? 1u : 0u);
        EXPECT_EQ(errors.size(), c.arrives ? 0u : 1u);
        EXPECT_EQ(fs::exists(dir / "f.bundle"), c.arrives);
        // The partial file must be gone either way, whether the download succeeded or was given
        // up.
        EXPECT_FALSE(fs::exists(dir / "partial/f.bundle"));
        EXPECT_EQ(hits["main" + std::string(c.mainPath)], c.mainHits);
        EXPECT_EQ(hits["fallback" + std::string(c.fallbackPath)], c.fallbackHits);
        EXPECT_EQ(rejected, c.rejected);
        if (c.arrives) {
            EXPECT_EQ(Files::Sha256HexOfFile(dir / "f.bundle"), Files::Sha256Hex(body));
        }
    }
}

TEST_F(FileDownloaderTest, TheTimeLimitEndsAStalledTryNotASlowOne) {
    // Both jobs run under a limit of three seconds. The slow one needs about four in all but gets
    // bytes every 100 ms, so it arrives only if the limit measures a lack of progress and not the
    // whole duration. With no further try allowed, the stalled job ends with its first.
    std::vector<Assets::DownloadJob> jobs{Job("slow", "/slow", "/slow"), Job("stalled", "/stall", "/stall")};
    std::vector<std::string> done;
    std::vector<std::string> errors;
    const auto start = std::chrono::steady_clock::now();
    int failed =
        Assets::DownloadFiles(jobs, {2, 0, 3},
                              {[&](const Assets::DownloadJob& j) { done.push_back(j.name); },
                               [&](const Assets::DownloadJob& j, const std::string&) { errors.push_back(j.name); }});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, std::vector<std::string>{"slow"});
    EXPECT_EQ(errors, std::vector<std::string>{"stalled"});
    EXPECT_FALSE(fs::exists(dir / "stalled"));
    // A hang guard, not a measurement: the stalled try must not wait for the test's end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// A host that keeps sending a few bytes a second is no stall, but at that rate a file takes days: the try
// ends once its rate has stayed below the floor for the time limit, and the next try asks the other host.
TEST_F(FileDownloaderTest, ATryBelowTheRateFloorEndsAndTheOtherHostIsAsked) {
    // Only the main host trickles, so the file can arrive only if the try there is ended and the
    // fallback is asked.
    std::vector<Assets::DownloadJob> jobs{Job("trickled", "/trickle", "/good")};
    std::vector<std::string> done;
    std::atomic<bool> cancel = false;
    // Without the floor the try would run for hours; cancelled, it fails the test instead.
    std::thread guard([&] {
        // At most 300 waits of 100 ms, that is 30 seconds. Once `released` is set the loop ends at
        // its next check, so a passing test does not wait for the rest.
        for (int i = 0; i < 300 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    // The fourth number is the floor in bytes a second. The main host's 20 or so stay below 1024
    // for the two seconds allowed, and the one further try then goes to the fallback.
    int failed = Assets::DownloadFiles(
        jobs, {1, 1, 2, 1024}, {[&](const Assets::DownloadJob& j) { done.push_back(j.name); }, nullptr}, &cancel);
    // Lets the guard and the trickling handler end. It must come before the join, which would
    // otherwise wait out the guard's 30 seconds.
    released = true;
    guard.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(done, std::vector<std::string>{"trickled"});
    // One hit on each host shows that the main host was not asked again after its slow try.
    EXPECT_EQ(hits["main/trickle"], 1);
    EXPECT_EQ(hits["fallback/good"], 1);
    EXPECT_EQ(Files::Sha256HexOfFile(dir / "trickled"), Files::Sha256Hex(body));
}

TEST_F(FileDownloaderTest, OneFailingFileDoesNotStopTheOthers) {
    std::vector<Assets::DownloadJob> jobs;
    for (int i = 0; i < 12; ++i)
        jobs.push_back(Job("ok" + std::to_string(i), "/good", "/good"));
    jobs.push_back(Job("broken", "/bad", "/bad"));
    // Atomic, so the count holds even when callbacks come from several threads. `errors` needs no
    // such care, because just one of the thirteen jobs can fail.
    std::atomic<int> done = 0;
    std::vector<std::string> errors;
    int failed = Assets::DownloadFiles(
        jobs, {3, 1, 10},
        {[&](const Assets::DownloadJob&) { ++done; },
         [&](const Assets::DownloadJob& j, const std::string& e) { errors.push_back(j.name + " " + e); }});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 12);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    // The name in the text comes from the callback above; "SHA-256" has to come from the
    // downloader, as the reason for a file of the right size but other bytes.
    EXPECT_NE(errors[0].find("SHA-256"), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(dir / "broken"));
}

// Two downloads of the same file at once (two downloaders whose tags share it): the second starts while
// the first is half-way, and the first finishes before the second receives anything. What the first
// places must be the verified bytes, not a file that the second has truncated under it.
TEST_F(FileDownloaderTest, TwoDownloadsOfOneFileAtOnceNeverPlaceUnverifiedBytes) {
    // Used with the fixture's mutex, which guards the three variables below and `placed`. Each
    // change to one that somebody waits for is followed by notify_all.
    std::condition_variable changed;
    int requests = 0;
    bool firstHalfSent = false;
    bool firstPlaced = false;
    // Takes the flag by reference, so each wake-up reads its current value. The ten seconds keep a
    // broken sequence from hanging the test: the wait then returns false.
    auto waitFor = [&](std::unique_lock<std::mutex>& lock, const bool& flag) {
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return flag; });
    };
    // The order forced here: the first request sends 20001 bytes and waits until a second request
    // exists, then sends the other 20002. The second sends nothing until the first file has been
    // placed and read back, then sends all 40003.
    main.http.Get("/shared", [&](const httplib::Request&, httplib::Response& res) {
        int index = 0;
        {
            std::lock_guard lock(mutex);
            // The number tells the content provider which download it serves. It is captured by
            // value, since this handler has returned by the time the provider runs.
            index = ++requests;
        }
        changed.notify_all();
        res.set_content_provider(body.size(), "application/octet-stream",
                                 [&, index](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     std::unique_lock lock(mutex);
                                     if (index == 1) {
                                         // The mutex is not held during a write, which can block
                                         // on the socket while the other handler, the callbacks
                                         // and the test thread need the lock.
                                         lock.unlock();
                                         sink.write(body.data(), body.size() / 2);
                                         lock.lock();
                                         firstHalfSent = true;
                                         changed.notify_all();
                                         changed.wait_for(lock, std::chrono::seconds(10), [&] { return requests > 1; });
                                         lock.unlock();
                                         sink.write(body.data() + body.size() / 2, body.size() - body.size() / 2);
                                     } else {
                                         // Both branches write everything that is due in a single
                                         // call, which is why the provider can ignore the offset
                                         // it is given.
                                         waitFor(lock, firstPlaced);
                                         lock.unlock();
                                         sink.write(body.data(), body.size());
                                     }
                                     return true;
                                 });
    });
    std::vector<Assets::DownloadJob> jobs{Job("shared", "/shared", "/shared")};
    std::vector<std::string> placed;
    auto observer = [&](bool first) {
        return Assets::DownloadObserver{[&, first](const Assets::DownloadJob& job) {
                                            // Reads the target inside the callback, before the
                                            // second download is allowed to receive its bytes. A
                                            // check after both had finished could not tell what
                                            // the first one had placed. A file that cannot be
                                            // opened gives an empty string and so counts as
                                            // damaged.
                                            std::string bytes(body.size(), '\0');
                                            std::FILE* f = std::fopen(job.target.c_str(), "rb");
                                            bytes.resize(f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0);
                                            if (f) std::fclose(f);
                                            std::lock_guard lock(mutex);
                                            placed.push_back(bytes == body ? "verified" : "damaged");
                                            // Set after the read, because this is what lets the
                                            // second download go on.
                                            if (first) firstPlaced = true;
                                            changed.notify_all();
                                        },
                                        nullptr};
    };
    // Both observers are named objects here because the thread below refers to the first until it
    // is joined.
    const Assets::DownloadObserver firstObserver = observer(true);
    const Assets::DownloadObserver secondObserver = observer(false);
    // No further tries, so a download that the other one disturbs cannot recover unseen with a
    // second request.
    std::thread first([&] { Assets::DownloadFiles(jobs, {1, 0, 10}, firstObserver); });
    {
        // The block ends the lock before the second download starts; its request handler needs the
        // same mutex.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(waitFor(lock, firstHalfSent));
    }
    Assets::DownloadFiles(jobs, {1, 0, 10}, secondObserver);
    first.join();
    EXPECT_EQ(placed, (std::vector<std::string>{"verified", "verified"}));
    EXPECT_EQ(Files::Sha256HexOfFile(dir / "shared"), Files::Sha256Hex(body));
}

TEST_F(FileDownloaderTest, AnUnreachableHostFailsWithinTheTries) {
    // Connections to this loopback port are expected to be refused, so neither host gives an
    // answer.
    std::vector<Assets::DownloadJob> jobs{
        {"x", "http://127.0.0.1:1/x", "http://127.0.0.1:1/x", 1, std::string(64, '0'), dir / "x", dir / "x.part"}};
    std::vector<std::string> errors;
    // Two tries, one on each host, must end in a single error callback. The callback for arrived
    // files may be null here, as no file arrives.
    int failed = Assets::DownloadFiles(
        jobs, {1, 1, 5}, {nullptr, [&](const Assets::DownloadJob&, const std::string& e) { errors.push_back(e); }});
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("127.0.0.1:1"), std::string::npos) << errors[0];
}

}  // namespace
