// Descrambling beside memcpy, the module image's way from its asset to the bytes the loader gets, and the
// package downloader beside the curl tool on the same loopback files. Every benchmark runs its work once
// untimed first, so that first-use costs (connections, threads, page faults) stay out of the figures.
#include <benchmark/benchmark.h>

// The library's own backlog of 5 overflows when ten clients connect at once on a busy machine, and each
// dropped connection attempt costs a 1 s retransmission that would swamp either client's time.
#define CPPHTTPLIB_LISTEN_BACKLOG 64
#include <httplib.h>

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "launcher/VorqDecryptionServices.h"
#include "platform/assets/FileDownloader.h"
#include "platform/assets/TextAsset.h"
#include "platform/files/Sha256.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kImageBytes = 64 << 20;
constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 256 << 10;

// Runs `work` once untimed, then once per iteration.
template <typename Work>
void WarmThenRun(benchmark::State& state, Work&& work) {
    work();
    for (auto _ : state)
        work();
}

void BM_Memcpy64MiB(benchmark::State& state) {
    std::vector<std::uint8_t> in(kImageBytes, 0x5a);
    WarmThenRun(state, [&] {
        std::vector<std::uint8_t> out(in.size());
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_Memcpy64MiB)->Unit(benchmark::kMillisecond);

void BM_Decrypt64MiB(benchmark::State& state) {
    auto in = Core::New<Core::ByteArray>(kImageBytes, 0x5a);
    WarmThenRun(state, [&] {
        auto out = Aot::VorqDecryptionServices::Decrypt(in);
        benchmark::DoNotOptimize(out->data());
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_Decrypt64MiB)->Unit(benchmark::kMillisecond);

// The module image as the launcher handles it: the loaded asset's bytes go to the descrambler without a copy,
// the descrambled array is checked against its digest and is what the loader's memory file receives. Counts
// the heap allocations per image (`allocations`) and the bytes they ask for in images (`image_copies`: the
// descrambled array alone).
void BM_ImageFromAsset64MiB(benchmark::State& state) {
    auto asset = Core::New<Assets::TextAsset>(u"Aot2Hot.bytes", Core::New<const Core::ByteArray>(kImageBytes, 0x5a));
    auto image = [&] {
        Core::Ref<Core::ByteArray> image = Aot::VorqDecryptionServices::Decrypt(asset->SharedBytes());
        benchmark::DoNotOptimize(Files::Sha256Hex(*image));
    };
    image();
    const std::int64_t allocations = Bench::Allocations();
    const std::int64_t bytes = Bench::AllocatedBytes();
    for (auto _ : state)
        image();
    const auto perImage = [&](double count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    state.counters["allocations"] = perImage(static_cast<double>(Bench::Allocations() - allocations));
    state.counters["image_copies"] = perImage(static_cast<double>(Bench::AllocatedBytes() - bytes) / kImageBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_ImageFromAsset64MiB)->Unit(benchmark::kMillisecond);

// 200 files of 256 KiB served from memory on a loopback port, for the whole run.
class FileServer {
public:
    FileServer() : _body(kFileBytes, 'p') {
        _http.Get(R"(/f/(\d+))", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_body, "application/octet-stream");
        });
        // Connections stay open across the run instead of closing after five requests.
        _http.set_keep_alive_max_count(kFiles);
        _port = _http.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("file server: no free loopback port");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::yield();
        _digest = Files::Sha256Hex(_body);
    }
    ~FileServer() {
        _http.stop();
        _thread.join();
    }
    std::string Url(int i) const { return fmt::format("http://127.0.0.1:{}/f/{}", _port, i); }
    const std::string& Digest() const { return _digest; }

private:
    httplib::Server _http;
    std::string _body;
    std::string _digest;
    int _port = 0;
    std::thread _thread;
};

FileServer& Server() {
    static FileServer server;
    return server;
}

fs::path Scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / fmt::format("bench-assets-{}-{}", name, ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_Downloader200x256KiB(benchmark::State& state) {
    fs::path dir = Scratch("downloader");
    std::vector<Assets::DownloadJob> jobs;
    for (int i = 0; i < kFiles; ++i) {
        jobs.push_back({fmt::format("f{}", i), Server().Url(i), Server().Url(i), kFileBytes, Server().Digest(),
                        dir / fmt::format("f{}", i), dir / "partial" / fmt::format("f{}", i)});
    }
    auto download = [&] {
        int failed = Assets::DownloadFiles(jobs, {10, 0, 60}, {});
        if (failed != 0) state.SkipWithError("downloads failed");
    };
    auto clear = [&] {
        for (const auto& job : jobs)
            fs::remove(job.target);
    };
    download();
    clear();
    for (auto _ : state) {
        download();
        state.PauseTiming();
        clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFiles * kFileBytes));
    fs::remove_all(dir);
}
BENCHMARK(BM_Downloader200x256KiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlParallel200x256KiB(benchmark::State& state) {
    fs::path dir = Scratch("curl");
    fs::path config = dir / "urls.txt";
    {
        std::ofstream out(config);
        for (int i = 0; i < kFiles; ++i) {
            out << "url = \"" << Server().Url(i) << "\"\noutput = \"" << (dir / fmt::format("f{}", i)).string()
                << "\"\n";
        }
    }
    std::string command =
        fmt::format("curl -s --no-progress-meter --parallel --parallel-max 10 -K '{}'", config.string());
    WarmThenRun(state, [&] {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFiles * kFileBytes));
    fs::remove_all(dir);
}
BENCHMARK(BM_CurlParallel200x256KiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
