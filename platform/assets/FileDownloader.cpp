/*
 * Runs all downloads on the calling thread through one HTTP session. A job waits in the pending
 * queue as a numbered try, Fill moves it to the active list while there is room, and the session
 * passes its bytes to the try's own file and hash. Collect takes out a try that has ended, and
 * Finish checks it and renames its file into place. A failed try returns to the queue under the
 * next number until its retries are used up. The run ends when both lists are empty or the caller
 * cancels.
 */
#include "platform/assets/FileDownloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/engine/HttpSession.h"
#include "platform/engine/Log.h"
#include "platform/files/Sha256.h"
#include "platform/files/WriterFiles.h"

namespace Assets {
namespace {

struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// One try of one file, alive while its request runs in the session.
struct Transfer {
    std::size_t job = 0;
    int attempt = 0;
    std::filesystem::path temp;
    std::unique_ptr<std::FILE, FileClose> file;
    Files::Sha256 sha;
    // Null until the try's file is open; what it received counts the bytes stored, as the sink refuses a
    // write that fails and ends the transfer as Refused.
    std::unique_ptr<Engine::HttpTransfer> http;

    // Stores and hashes the bytes as they arrive; false when they cannot be written.
    bool Store(std::span<const std::uint8_t> bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
        // Hashed only after a full write, so the digest covers exactly the bytes stored.
        sha.Update(bytes);
        return true;
    }

    // Bytes written to the try's file.
    std::uint64_t Stored() const noexcept { return http ? http->BytesReceived() : 0; }
};

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Holds a view of the jobs and references to the limits and the observer, so the caller's objects
// must outlive it. It has no lock: everything runs on the thread that calls Run.
class Batch {
public:
    Batch(std::span<const DownloadJob> jobs, const DownloadLimits& limits, const DownloadObserver& observer)
        : _jobs(jobs), _limits(limits), _observer(observer), _session(static_cast<int>(Concurrency())) {
        for (std::size_t i = 0; i < jobs.size(); ++i)
            _pending.push_back({i, 0});
    }

    int Run(const std::atomic<bool>* cancel) {
        while (!_pending.empty() || !_active.empty()) {
            // Looked at once per round, before new tries start, so a cancel takes effect only
            // after the current session step returns.
            if (cancel && cancel->load()) {
                AbandonAll("cancelled");
                break;
            }
            Fill();
            for (Engine::HttpTransfer* ended : _session.Run(100))
                Collect(*ended);
        }
        return _failed;
    }

    // Tries are still active here only when Run was left by an exception, for example from an
    // observer. They leave the session before they are destroyed.
    ~Batch() {
        for (auto& t : _active)
            _session.Remove(*t->http);
    }

private:
    struct Pending {
        std::size_t job;
        int attempt;
    };

    // A limit of 0 or less counts as 1. With 0, Fill would start nothing and Run would never end.
    std::size_t Concurrency() const { return static_cast<std::size_t>(std::max(1, _limits.maxConcurrent)); }

    void Fill() {
        // Start can fail at once and queue the job's next try, which this same loop may then pick
        // up. The limit on retries keeps that from going on forever.
        while (!_pending.empty() && _active.size() < Concurrency()) {
            Pending next = _pending.front();
            _pending.pop_front();
            Start(next);
        }
    }

    void Start(Pending p) {
        const DownloadJob& job = _jobs[p.job];
        auto t = std::make_unique<Transfer>();
        t->job = p.job;
        t->attempt = p.attempt;
        // Even tries use the main host and odd ones the fallback: with 3 retries, tries 0, 1, 2
        // and 3 go to main, fallback, main, fallback. Without a fallback URL they all go to main.
        const std::string& url = (p.attempt % 2 == 0 || job.fallbackUrl.empty()) ? job.mainUrl : job.fallbackUrl;
        t->temp = Files::UniqueWriterPath(job.partial);
        // The error code is not read, as a missing folder shows up later: the partial one when the
        // file is opened, the target's at the rename in Finish.
        std::error_code ec;
        std::filesystem::create_directories(job.target.parent_path(), ec);
        std::filesystem::create_directories(job.partial.parent_path(), ec);
        t->file.reset(std::fopen(t->temp.c_str(), "wb"));
        if (!t->file) {
            Retry(*t, fmt::format("cannot write {}", t->temp.string()));
            return;
        }
        Engine::HttpOptions options = _limits.transport;
        // A file may take longer than the limit on a slow link; only a stalled try fails.
        options.timeoutSeconds = std::max(1, _limits.timeoutSeconds);
        options.timeLimit = Engine::HttpTimeLimit::Idle;
        options.minBytesPerSecond = _limits.floor.bytesPerSecond;
        options.rateWindowSeconds = _limits.floor.windowSeconds;
        // More bytes than the manifest gives cannot be the file.
        options.maxBodyBytes = job.size;
        // The pointer stays valid for the closure because moving the unique_ptr into the active
        // list does not move the Transfer itself.
        Transfer* raw = t.get();
        t->http = std::make_unique<Engine::HttpTransfer>(
            url, std::move(options), [this, raw](std::span<const std::uint8_t> bytes) {
                if (!raw->Store(bytes)) return false;
                if (_observer.bytesStored) _observer.bytesStored(static_cast<std::int64_t>(bytes.size()));
                return true;
            });
        _session.Add(*t->http);
        _active.push_back(std::move(t));
    }

    void Collect(Engine::HttpTransfer& ended) {
        auto it = std::find_if(_active.begin(), _active.end(),
                               [&](const std::unique_ptr<Transfer>& t) { return t->http.get() == &ended; });
        if (it == _active.end()) return;
        // Moved out before the erase, so the try stays alive while Finish uses its file, hash and
        // outcome.
        std::unique_ptr<Transfer> t = std::move(*it);
        _active.erase(it);
        Finish(*t);
    }

    void Finish(Transfer& t) {
        const DownloadJob& job = _jobs[t.job];
        std::optional<Fault> fault = Check(t);
        // Closed by hand because buffered bytes may only be written now, and the deleter would
        // ignore a failure. Closing also has to come before the rename, and release() keeps the
        // file from being closed twice.
        bool closed = std::fclose(t.file.release()) == 0;
        if (!fault && !closed) fault = Fault{fmt::format("cannot write {}", t.temp.string())};
        if (!fault) {
            std::error_code ec;
            // The target gets its new content only here, after the checks. A rename does not cross
            // file systems, so the partial and target folders must share one.
            std::filesystem::rename(t.temp, job.target, ec);
            if (ec) fault = Fault{fmt::format("cannot rename into {}: {}", job.target.string(), ec.message())};
        }
        if (fault) {
            // Reported per try, so one job can be rejected several times and still finish on a
            // later try.
            if (fault->rejected && _observer.fileRejected) _observer.fileRejected(job);
            Retry(t, fault->error);
            return;
        }
        if (_observer.fileDone) _observer.fileDone(job);
    }

    // Why a try failed; `rejected` when its answer arrived but its bytes are not the job's.
    struct Fault {
        std::string error;
        bool rejected = false;
    };

    // Refused and TooLarge come before the general check to get messages of their own. Size comes
    // before digest, so 900 bytes of a 1000-byte file are reported as a wrong size. Transport
    // errors and failed writes do not count as rejected.
    std::optional<Fault> Check(Transfer& t) {
        const DownloadJob& job = _jobs[t.job];
        const Engine::HttpOutcome& outcome = t.http->Outcome();
        const std::string& url = t.http->Url();
        if (outcome.kind == Engine::HttpOutcome::Kind::Refused)
            return Fault{fmt::format("cannot write {}", t.temp.string())};
        if (outcome.kind == Engine::HttpOutcome::Kind::TooLarge)
            return Fault{fmt::format("{}: more than the {} bytes of the manifest", url, job.size), true};
        if (!outcome.IsOk()) return Fault{outcome.text};
        if (t.Stored() != job.size)
            return Fault{fmt::format("{}: {} bytes instead of {}", url, t.Stored(), job.size), true};
        // Compared as text, so the job's digest must have the letter case that FinishHex writes.
        if (t.sha.FinishHex() != job.sha256) {
            return Fault{fmt::format("{}: SHA-256 does not match the manifest", url), true};
        }
        return std::nullopt;
    }

    // Drops what a try that failed has written, and its bytes from the progress.
    void Discard(Transfer& t) {
        t.file.reset();
        RemoveQuietly(t.temp);
        // Takes back what the try had reported: after 300 stored bytes it reports -300, so the
        // running sum does not count them twice when the next try starts over.
        if (t.Stored() > 0 && _observer.bytesStored) _observer.bytesStored(-static_cast<std::int64_t>(t.Stored()));
    }

    // Tries count from 0: with 3 retries, tries 0 to 2 queue another and try 3 makes the file
    // fail, four in all. The new try goes to the back of the queue, behind files already waiting.
    void Retry(Transfer& t, const std::string& error) {
        Discard(t);
        Engine::Debug::LogWarning(Core::String::FromUtf8(
            fmt::format("Assets: download try {} of {} failed: {}", t.attempt + 1, _limits.retries + 1, error)));
        if (t.attempt < _limits.retries) {
            _pending.push_back({t.job, t.attempt + 1});
            return;
        }
        ++_failed;
        if (_observer.fileFailed) _observer.fileFailed(_jobs[t.job], error);
    }

    // An unfinished job is in exactly one of the two lists, so the two loops count it as failed
    // once. An active transfer leaves the session before its file is closed, so no more bytes can
    // reach it.
    void AbandonAll(const std::string& reason) {
        for (auto& t : _active) {
            _session.Remove(*t->http);
            Discard(*t);
            ++_failed;
            if (_observer.fileFailed) _observer.fileFailed(_jobs[t->job], reason);
        }
        _active.clear();
        for (const Pending& p : _pending) {
            ++_failed;
            if (_observer.fileFailed) _observer.fileFailed(_jobs[p.job], reason);
        }
        _pending.clear();
    }

    std::span<const DownloadJob> _jobs;
    const DownloadLimits& _limits;
    const DownloadObserver& _observer;
    // Must be declared after the limits, because its constructor argument reads them through
    // Concurrency.
    Engine::HttpSession _session;
    std::deque<Pending> _pending;
    std::vector<std::unique_ptr<Transfer>> _active;
    int _failed = 0;
};

}  // namespace

int DownloadFiles(std::span<const DownloadJob> jobs, const DownloadLimits& limits, const DownloadObserver& observer,
                  const std::atomic<bool>* cancel) {
    // What killed processes left in the partial folders would stay there for good otherwise.
    std::set<std::filesystem::path> partialFolders;
    // A set, so a folder shared by many jobs is swept once, before this batch has opened files of
    // its own.
    for (const DownloadJob& job : jobs)
        partialFolders.insert(job.partial.parent_path());
    for (const std::filesystem::path& folder : partialFolders)
        Files::RemoveOrphanedWriterFiles(folder);
    Batch batch(jobs, limits, observer);
    return batch.Run(cancel);
}

}  // namespace Assets
