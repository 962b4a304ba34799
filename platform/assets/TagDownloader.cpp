#include "platform/assets/TagDownloader.h"

#include <fmt/format.h>

#include "platform/assets/Background.h"

namespace Assets {

TagDownloader::TagDownloader(std::vector<DownloadJob> jobs, DownloadLimits limits, std::function<void()> fileRejected)
    : _jobs(std::move(jobs)), _limits(limits), _fileRejected(std::move(fileRejected)) {
    for (const DownloadJob& job : _jobs)
        _totalBytes += static_cast<std::int64_t>(job.size);
}

void TagDownloader::BeginDownload() {
    if (Status() != OperationStatus::None) return;
    Begin();
    if (_jobs.empty()) {
        Succeed();
        return;
    }
    auto self = std::static_pointer_cast<TagDownloader>(shared_from_this());
    Core::Ref<Engine::MainThread> main = Engine::Application::Current().mainThread();
    RunInBackground(
        [self, main] {
            DownloadObserver observer{
                [self, main](const DownloadJob& job) { main->Post([self, size = job.size] { self->FileDone(size); }); },
                [self, main](const DownloadJob& job, const std::string& error) {
                    main->Post([self, name = Core::String::FromUtf8(job.name), text = Core::String::FromUtf8(error)] {
                        self->FileFailed(name, text);
                    });
                },
                [self, main](const DownloadJob&) {
                    main->Post([self] {
                        if (self->_fileRejected) self->_fileRejected();
                    });
                }};
            return DownloadFiles(self->_jobs, self->_limits, observer);
        },
        [self](int failed) {
            if (failed == 0) {
                self->Succeed();
            } else {
                self->Fail(Core::String::FromUtf8(
                    fmt::format("{} of {} files failed to download", failed, self->_jobs.size())));
            }
        },
        [self](std::exception_ptr) { self->Fail(u"the download stopped with an error"); });
}

void TagDownloader::FileDone(std::uint64_t bytes) {
    ++_doneCount;
    _doneBytes += static_cast<std::int64_t>(bytes);
    SetProgress(_totalBytes > 0 ? static_cast<float>(_doneBytes) / static_cast<float>(_totalBytes) : 1.0f);
    if (OnDownloadProgressCallback) {
        OnDownloadProgressCallback(TotalDownloadCount(), _doneCount, _totalBytes, _doneBytes);
    }
}

void TagDownloader::FileFailed(const Core::String& name, const Core::String& error) {
    if (OnDownloadErrorCallback) OnDownloadErrorCallback(name, error);
}

}  // namespace Assets
