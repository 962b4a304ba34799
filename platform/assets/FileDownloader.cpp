#include "platform/assets/FileDownloader.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/assets/CurlHandle.h"
#include "platform/assets/Sha256.h"

namespace Assets {
namespace {

struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// One try of one file, alive while its request is in the multi handle.
struct Transfer {
    std::size_t job = 0;
    int attempt = 0;
    std::string url;
    std::filesystem::path temp;
    std::unique_ptr<std::FILE, FileClose> file;
    Sha256 sha;
    std::uint64_t bytes = 0;
    std::uint64_t expected = 0;
    bool oversize = false;
    bool writeFailed = false;
    CurlEasy easy;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->bytes + n > t->expected) {
        t->oversize = true;
        return 0;
    }
    if (std::fwrite(data, 1, n, t->file.get()) != n) {
        t->writeFailed = true;
        return 0;
    }
    t->sha.Update(std::span(reinterpret_cast<const std::uint8_t*>(data), n));
    t->bytes += n;
    return n;
}

// The partial file of one try: the job's partial path with a suffix that no other try of any downloader in
// this process uses, so that two downloads of the same file at once never write, verify or rename each
// other's bytes.
std::filesystem::path UniquePartial(const std::filesystem::path& partial) {
    static std::atomic<std::uint64_t> next = 0;
    std::filesystem::path path = partial;
    path += fmt::format(".{}.{}", ::getpid(), next.fetch_add(1));
    return path;
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

class Batch {
public:
    Batch(std::span<const DownloadJob> jobs, const DownloadLimits& limits, const DownloadObserver& observer)
        : _jobs(jobs), _limits(limits), _observer(observer), _multi(curl_multi_init()) {
        for (std::size_t i = 0; i < jobs.size(); ++i)
            _pending.push_back({i, 0});
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(Concurrency()));
    }

    int Run(const std::atomic<bool>* cancel) {
        while (!_pending.empty() || !_active.empty()) {
            if (cancel && cancel->load()) {
                AbandonAll("cancelled");
                break;
            }
            Fill();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            Collect();
            if (!_active.empty()) curl_multi_poll(_multi.get(), nullptr, 0, 100, nullptr);
        }
        return _failed;
    }

    ~Batch() {
        for (auto& t : _active)
            curl_multi_remove_handle(_multi.get(), t->easy.get());
    }

private:
    struct Pending {
        std::size_t job;
        int attempt;
    };

    std::size_t Concurrency() const { return static_cast<std::size_t>(std::max(1, _limits.maxConcurrent)); }

    void Fill() {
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
        t->url = (p.attempt % 2 == 0 || job.fallbackUrl.empty()) ? job.mainUrl : job.fallbackUrl;
        t->expected = job.size;
        t->temp = UniquePartial(job.partial);
        std::error_code ec;
        std::filesystem::create_directories(job.target.parent_path(), ec);
        std::filesystem::create_directories(job.partial.parent_path(), ec);
        t->file.reset(std::fopen(t->temp.c_str(), "wb"));
        if (!t->file) {
            Retry(*t, fmt::format("cannot write {}", t->temp.string()));
            return;
        }
        // A file may take longer than the limit on a slow link; only a stalled try fails.
        t->easy = NewCurlEasy(t->url, _limits.timeoutSeconds, TimeLimit::Idle);
        curl_easy_setopt(t->easy.get(), CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(t->easy.get(), CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(t->easy.get(), CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(_multi.get(), t->easy.get());
        _active.push_back(std::move(t));
    }

    void Collect() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi.get(), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(_active.begin(), _active.end(), [&](const std::unique_ptr<Transfer>& t) {
                return t->easy.get() == msg->easy_handle;
            });
            if (it == _active.end()) continue;
            std::unique_ptr<Transfer> t = std::move(*it);
            _active.erase(it);
            curl_multi_remove_handle(_multi.get(), t->easy.get());
            Finish(*t, msg->data.result);
        }
    }

    void Finish(Transfer& t, CURLcode code) {
        const DownloadJob& job = _jobs[t.job];
        std::optional<std::string> error = Check(t, code);
        bool closed = std::fclose(t.file.release()) == 0;
        if (!error && !closed) error = fmt::format("cannot write {}", t.temp.string());
        if (!error) {
            std::error_code ec;
            std::filesystem::rename(t.temp, job.target, ec);
            if (ec) error = fmt::format("cannot rename into {}: {}", job.target.string(), ec.message());
        }
        if (error) {
            Retry(t, *error);
            return;
        }
        if (_observer.fileDone) _observer.fileDone(job);
    }

    std::optional<std::string> Check(Transfer& t, CURLcode code) {
        const DownloadJob& job = _jobs[t.job];
        if (t.oversize) return fmt::format("{}: more than the {} bytes of the manifest", t.url, job.size);
        if (t.writeFailed) return fmt::format("cannot write {}", t.temp.string());
        if (code != CURLE_OK) return fmt::format("{}: {}", t.url, curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) return fmt::format("{}: HTTP {}", t.url, status);
        if (t.bytes != job.size) return fmt::format("{}: {} bytes instead of {}", t.url, t.bytes, job.size);
        if (t.sha.FinishHex() != job.sha256) return fmt::format("{}: SHA-256 does not match the manifest", t.url);
        return std::nullopt;
    }

    void Retry(Transfer& t, const std::string& error) {
        t.file.reset();
        RemoveQuietly(t.temp);
        if (t.attempt < _limits.retries) {
            _pending.push_back({t.job, t.attempt + 1});
            return;
        }
        ++_failed;
        if (_observer.fileFailed) _observer.fileFailed(_jobs[t.job], error);
    }

    void AbandonAll(const std::string& reason) {
        for (auto& t : _active) {
            curl_multi_remove_handle(_multi.get(), t->easy.get());
            t->file.reset();
            RemoveQuietly(t->temp);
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
    CurlMulti _multi;
    std::deque<Pending> _pending;
    std::vector<std::unique_ptr<Transfer>> _active;
    int _failed = 0;
};

}  // namespace

int DownloadFiles(std::span<const DownloadJob> jobs, const DownloadLimits& limits, const DownloadObserver& observer,
                  const std::atomic<bool>* cancel) {
    EnsureCurlReady();
    Batch batch(jobs, limits, observer);
    return batch.Run(cancel);
}

}  // namespace Assets
