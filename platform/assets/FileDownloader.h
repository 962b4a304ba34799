// Downloads a set of files over HTTP, several at a time, each verified before it enters its final place.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/engine/HttpOptions.h"

namespace Assets {

// One file to fetch: where from (main host first), what it must be, and where it goes.
struct DownloadJob {
    std::string name;
    std::string mainUrl;
    std::string fallbackUrl;
    std::uint64_t size = 0;
    std::string sha256;
    std::filesystem::path target;
    // Where a try writes before its bytes are verified (with a suffix of the try's own): in a folder of its
    // own, so that it is never the target or the partial file of another job.
    std::filesystem::path partial;
};

// The rate floor of download tries: a try that receives less than `bytesPerSecond` on average over
// `windowSeconds` (0: over the try's time limit) fails and the next try goes to the other host, so that a
// host that trickles cannot hold a file for days. A link above it, however slow, goes on.
struct RateFloor {
    std::uint64_t bytesPerSecond = 1024;
    int windowSeconds = 0;
};

// How the downloader spreads and repeats its work.
struct DownloadLimits {
    // At most this many files at a time (at least 1).
    int maxConcurrent = 10;
    // Further tries for a file whose try failed; tries alternate between the main and the fallback URL.
    int retries = 3;
    // A try fails when it cannot connect for this many seconds, or when it stays below the rate floor; a
    // file that keeps arriving may take longer.
    int timeoutSeconds = 60;
    // The rate floor of a try.
    RateFloor floor = {};
    // The rest of the transport's policy (trusted authorities, certificate check, redirects); the time
    // limit and the size limit of each try come from the fields above and the job.
    Engine::HttpOptions transport = {};
};

// What the downloader reports while it runs, from the thread that runs it.
struct DownloadObserver {
    // A file has been verified and renamed into place.
    std::function<void(const DownloadJob& job)> fileDone;
    // A file failed its last try; `error` tells why that try failed.
    std::function<void(const DownloadJob& job, const std::string& error)> fileFailed;
    // A try received a whole answer whose bytes are not the job's (another size or digest): the file or
    // the description it was checked against is wrong.
    std::function<void(const DownloadJob& job)> fileRejected = {};
    // A try has stored this many more bytes (as they arrive), or, negative, the bytes of a try that failed no
    // longer count.
    std::function<void(std::int64_t bytes)> bytesStored = {};
};

// Downloads every job and returns the number of files that failed. A try writes to the job's partial file
// and renames it to the target only when its size and SHA-256 match the job; a failed try leaves nothing
// behind. Blocks the calling thread; `cancel`, when set, stops at the next step with the rest failed.
int DownloadFiles(std::span<const DownloadJob> jobs, const DownloadLimits& limits, const DownloadObserver& observer,
                  const std::atomic<bool>* cancel = nullptr);

}  // namespace Assets
