/*
 * Runs a list of download jobs in the background and reports them on the main thread.
 * BeginDownload registers Update as a per-frame step and starts the worker, whose observer posts
 * finished, failed and rejected files to the main thread and adds bytes to an atomic counter. The
 * worker's end just records `_ended` and `_failure`; Update then reports the last progress and
 * finishes the operation.
 */
#include "platform/assets/TagDownloader.h"

#include <fmt/format.h>

#include "platform/assets/Background.h"
#include "platform/engine/FailureLog.h"

namespace Assets {

TagDownloader::TagDownloader(std::vector<DownloadJob> jobs, DownloadLimits limits, std::function<void()> fileRejected)
    : _jobs(std::move(jobs)), _limits(limits), _fileRejected(std::move(fileRejected)) {
    for (const DownloadJob& job : _jobs)
        _totalBytes += static_cast<std::int64_t>(job.size);
}

void TagDownloader::BeginDownload() {
    // Any status but None means the download was begun before, so a second call cannot start
    // another worker.
    if (Status() != OperationStatus::None) return;
    Begin();
    if (_jobs.empty()) {
        Succeed();
        return;
    }
    // The lambdas hold this Ref, which keeps the downloader alive while they exist. It must
    // therefore be owned by a Ref before this call.
    auto self = std::static_pointer_cast<TagDownloader>(shared_from_this());
    Engine::Application& app = Engine::Application::Current();
    Core::Ref<Engine::MainThread> main = app.mainThread();
    // Once per frame: the progress when it moved, and the end once the worker has reported it.
    app.AddUpdateStep([self] { return self->Update(); });
    RunInBackground(
        [self, main] {
            DownloadObserver observer{
                [self, main](const DownloadJob&) { main->Post([self] { ++self->_doneCount; }); },
                [self, main](const DownloadJob& job, const std::string& error) {
                    main->Post([self, name = Core::String::FromUtf8(job.name), text = Core::String::FromUtf8(error)] {
                        self->FileFailed(name, text);
                    });
                },
                [self, main](const DownloadJob&) {
                    main->Post([self] {
                        if (self->_fileRejected) self->_fileRejected();
                    });
                },
                [self](std::int64_t bytes) { self->_storedBytes.fetch_add(bytes, std::memory_order_relaxed); }};
            return DownloadFiles(self->_jobs, self->_limits, observer);
        },
        [self](int failed) {
            self->_ended = true;
            if (failed > 0) {
                self->_failure = Core::String::FromUtf8(
                    fmt::format("{} of {} files failed to download", failed, self->_jobs.size()));
            }
        },
        [self](std::exception_ptr) {
            self->_ended = true;
            self->_failure = u"the download stopped with an error";
        });
}

bool TagDownloader::Update() {
    try {
        ReportProgress();
    } catch (...) {
        // A callback that raises is reported like any failure in an update step; the download still ends.
        Engine::LogException(std::current_exception());
    }
    // Checked after the report, so the progress callback runs before a waiter sees the operation
    // as done.
    if (!_ended) return true;
    if (_failure.IsNull()) {
        Succeed();
    } else {
        Fail(_failure);
    }
    return false;
}

void TagDownloader::ReportProgress() {
    // Read once, so the comparison, the progress and the callback all use the same number while
    // the worker goes on adding.
    const std::int64_t bytes = _storedBytes.load(std::memory_order_relaxed);
    if (bytes == _reportedBytes && _doneCount == _reportedCount) return;
    // Stored before the callback runs, so one that throws is not called again for the same counts.
    _reportedBytes = bytes;
    _reportedCount = _doneCount;
    // With 50 of 200 bytes stored this gives 0.25; the other branch avoids dividing by zero when
    // the files are all empty.
    SetProgress(_totalBytes > 0 ? static_cast<float>(bytes) / static_cast<float>(_totalBytes) : 1.0f);
    if (OnDownloadProgressCallback) OnDownloadProgressCallback(TotalDownloadCount(), _doneCount, _totalBytes, bytes);
}

void TagDownloader::FileFailed(const Core::String& name, const Core::String& error) {
    if (OnDownloadErrorCallback) OnDownloadErrorCallback(name, error);
}

}  // namespace Assets
