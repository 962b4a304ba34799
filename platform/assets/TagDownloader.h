// The downloader of the package files that carry a tag.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/assets/FileDownloader.h"
#include "platform/assets/PackageOperation.h"
#include "platform/base/String.h"

namespace Assets {

// Downloads the files of one tag that the cache lacks. Made by Package::CreateTagDownloader; awaitable
// once begun. Callbacks run on the main thread.
class TagDownloader : public PackageOperation {
public:
    // Receives the name of a file that failed its last try and the reason.
    using ErrorCallback = std::function<void(const Core::String& fileName, const Core::String& error)>;
    // Receives total and finished file counts, then total and received bytes (of finished files and of tries
    // under way; a failed try's bytes no longer count).
    using ProgressCallback = std::function<void(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                                                std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes)>;

    // `fileRejected`, when set, runs on the main thread each time a try receives bytes that are not the
    // manifest's.
    TagDownloader(std::vector<DownloadJob> jobs, DownloadLimits limits, std::function<void()> fileRejected = {});

    // Number of files to download; 0 when the cache holds them all.
    std::int32_t TotalDownloadCount() const noexcept { return static_cast<std::int32_t>(_jobs.size()); }
    // Number of bytes to download.
    std::int64_t TotalDownloadBytes() const noexcept { return _totalBytes; }
    // Called for each file that fails.
    ErrorCallback OnDownloadErrorCallback;
    // Called as the bytes arrive: at the update step of a frame in which a count has changed, at most once
    // per frame, and with the last counts before the download finishes.
    ProgressCallback OnDownloadProgressCallback;

    // Starts the download (once); with nothing to download it succeeds at once.
    void BeginDownload();

private:
    // The downloader's update step: reports progress and, once the worker has ended, finishes.
    bool Update();
    void ReportProgress();
    void FileFailed(const Core::String& name, const Core::String& error);

    std::vector<DownloadJob> _jobs;
    DownloadLimits _limits;
    std::function<void()> _fileRejected;
    std::int64_t _totalBytes = 0;
    std::int32_t _doneCount = 0;
    // Bytes stored by the worker's tries, added as they arrive.
    std::atomic<std::int64_t> _storedBytes = 0;
    std::int32_t _reportedCount = 0;
    std::int64_t _reportedBytes = 0;
    // Set on the main thread when the worker has ended, with why the download failed (null when it did not).
    bool _ended = false;
    Core::String _failure;
};

}  // namespace Assets
