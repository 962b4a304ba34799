// The downloader of the package files that carry a tag.
#pragma once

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
    // Receives total and finished file counts, then total and finished bytes, after each finished file.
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
    // Called after each finished file.
    ProgressCallback OnDownloadProgressCallback;

    // Starts the download (once); with nothing to download it succeeds at once.
    void BeginDownload();

private:
    void FileDone(std::uint64_t bytes);
    void FileFailed(const Core::String& name, const Core::String& error);

    std::vector<DownloadJob> _jobs;
    DownloadLimits _limits;
    std::function<void()> _fileRejected;
    std::int64_t _totalBytes = 0;
    std::int32_t _doneCount = 0;
    std::int64_t _doneBytes = 0;
};

}  // namespace Assets
