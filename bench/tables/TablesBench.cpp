// The CSV table load on a 200,000-row file, beside a baseline measured in the same run: the same bytes
// cut by the same CSV reader, every numeric cell read by std::from_chars into a plain struct. Also the
// reader alone, and the memory of the loaded table (counted allocations, the input stream excluded).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/tables/BenchRecord.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/StreamReader.h"
#include "platform/base/String.h"
#include "platform/csv/CsvReader.h"
#include "tolvane/data/TableDict.h"

namespace {
// Allocations are counted only while the memory benchmark runs, so that the timed runs pay nothing.
std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gLiveBytes{0};
std::atomic<std::int64_t> gPeakBytes{0};

[[gnu::noinline]] void Release(void* p) noexcept {
    if (p != nullptr && gCounting.load(std::memory_order_relaxed))
        gLiveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

// Every heap allocation of the program is counted in bytes, with the peak of the live bytes.
void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    if (!gCounting.load(std::memory_order_relaxed)) return p;
    const std::int64_t live =
        gLiveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
        static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t peak = gPeakBytes.load(std::memory_order_relaxed);
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace {

class BenchTable : public Tolvane::Data::TableDict<Bench::BenchRecord, std::int32_t> {};

// The same row as a plain struct.
struct PlainRow {
    std::int32_t id = 0;
    std::u16string name;
    std::int32_t hp = 0;
    float speed = 0;
    bool flag = false;
    std::u16string desc;
    std::vector<std::int32_t> tags;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t gold = 0;
};

using Bench::CsvBytes;

// A CSV reader over the file, decoded as a table load decodes it.
Csv::CsvReader OpenFile() {
    auto stream = Core::New<Core::MemoryStream>(CsvBytes());
    return Csv::CsvReader(Core::New<Core::StreamReader>(stream, Core::Encoding::UTF8(), true, 1024));
}

template <typename T>
T Number(std::u16string_view cell) {
    char digits[64];
    const std::size_t n = std::min(cell.size(), sizeof digits);
    for (std::size_t i = 0; i < n; ++i)
        digits[i] = static_cast<char>(cell[i]);
    T value{};
    std::from_chars(digits, digits + n, value);
    return value;
}

void Report(benchmark::State& state, std::int64_t rows) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CsvBytes().size()));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

void BM_CsvReaderOnly(benchmark::State& state) {
    std::int64_t rows = 0;
    for (auto _ : state) {
        Csv::CsvReader csv = OpenFile();
        std::size_t units = 0;
        while (csv.Read()) {
            for (std::int32_t i = 0; i < csv.FieldCount(); ++i)
                units += csv.FieldView(i).size();
            ++rows;
        }
        benchmark::DoNotOptimize(units);
    }
    Report(state, rows);
}

void BM_Baseline_FromCharsIntoStruct(benchmark::State& state) {
    std::int64_t rows = 0;
    for (auto _ : state) {
        Csv::CsvReader csv = OpenFile();
        std::vector<PlainRow> table;
        for (int header = 0; header < 4; ++header)
            csv.Read();
        while (csv.Read()) {
            PlainRow& row = table.emplace_back();
            row.id = Number<std::int32_t>(csv.FieldView(0));
            row.name = csv.FieldView(1);
            row.hp = Number<std::int32_t>(csv.FieldView(2));
            row.speed = Number<float>(csv.FieldView(3));
            row.flag = csv.FieldView(4) == u"true";
            row.desc = csv.FieldView(5);
            const std::u16string_view tags = csv.FieldView(6);
            for (std::size_t start = 0; start <= tags.size();) {
                std::size_t stop = tags.find(u';', start);
                if (stop == std::u16string_view::npos) stop = tags.size();
                if (stop > start) row.tags.push_back(Number<std::int32_t>(tags.substr(start, stop - start)));
                start = stop + 1;
            }
            row.atk = Number<std::int32_t>(csv.FieldView(7));
            row.def = Number<std::int32_t>(csv.FieldView(8));
            row.gold = Number<std::int32_t>(csv.FieldView(9));
        }
        rows += static_cast<std::int64_t>(table.size());
        benchmark::DoNotOptimize(table.data());
    }
    Report(state, rows);
}

void BM_TableDict_LoadCSV(benchmark::State& state) {
    std::int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = Core::New<BenchTable>();
        auto stream = Core::New<Core::MemoryStream>(CsvBytes());
        state.ResumeTiming();
        table->LoadCSV(stream);
        state.PauseTiming();
        rows += table->Count();
        benchmark::DoNotOptimize(table->Get(100001));
        table.reset();
        state.ResumeTiming();
    }
    Report(state, rows);
}

// The bytes that a loaded table holds and the peak during its load, the input stream excluded (its
// buffer is made before the count starts), beside the file's size.
void BM_TableDict_Memory(benchmark::State& state) {
    double tableBytes = 0;
    double peakBytes = 0;
    for (auto _ : state) {
        auto table = Core::New<BenchTable>();
        auto stream = Core::New<Core::MemoryStream>(CsvBytes());
        gLiveBytes.store(0);
        gPeakBytes.store(0);
        gCounting.store(true);
        table->LoadCSV(stream);
        gCounting.store(false);
        tableBytes = static_cast<double>(gLiveBytes.load());
        peakBytes = static_cast<double>(gPeakBytes.load());
        benchmark::DoNotOptimize(table->Get(100001));
    }
    const auto file = static_cast<double>(CsvBytes().size());
    state.counters["file_MB"] = file / 1e6;
    state.counters["table_MB"] = tableBytes / 1e6;
    state.counters["peak_MB"] = peakBytes / 1e6;
    state.counters["peak/file"] = peakBytes / file;
}

BENCHMARK(BM_CsvReaderOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_FromCharsIntoStruct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableDict_LoadCSV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableDict_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
