// The binary table operations on the 200,000-row benchmark table, beside the CSV load of the same table
// in the same run, and a memcpy of the binary bytes as the floor. MB/s counts the bytes of the form read
// or written, records/s the records. Each load fills a new table after the one before was released;
// with heap:cold the heap is also handed back to the system first (malloc_trim, outside the timing), so
// the load pays for fresh pages as a first load does.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/tables/BenchRecord.h"
#include "platform/base/MemoryStream.h"
#include "tolvane/data/Table.h"

namespace {

class BenchTable : public Tolvane::Data::Table<Bench::BenchRecord> {};

using Bench::CsvBytes;

const Core::Ref<BenchTable>& LoadedTable() {
    static const Core::Ref<BenchTable> table = [] {
        auto t = Core::New<BenchTable>();
        t->LoadCSV(Core::New<Core::MemoryStream>(CsvBytes()));
        return t;
    }();
    return table;
}

const std::vector<std::uint8_t>& BinaryBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        const auto stream = Core::New<Core::MemoryStream>();
        LoadedTable()->SaveBinary(stream);
        return stream->ToArray();
    }();
    return bytes;
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * LoadedTable()->Count());
}

// Loads a new table from a stream over `bytes` with `load` in each iteration.
template <typename Load>
void LoadEach(benchmark::State& state, const std::vector<std::uint8_t>& bytes, Load load) {
    const bool cold = state.range(0) != 0;
    Core::Ref<BenchTable> table;
    for (auto _ : state) {
        state.PauseTiming();
        table = nullptr;
        if (cold) malloc_trim(0);
        table = Core::New<BenchTable>();
        const auto stream = Core::New<Core::MemoryStream>(bytes);
        state.ResumeTiming();
        load(*table, stream);
    }
    if (table->Count() != LoadedTable()->Count()) state.SkipWithError("the load lost records");
    Report(state, bytes.size());
}

void LoadCSV(benchmark::State& state) {
    LoadEach(state, CsvBytes(), [](BenchTable& table, const auto& stream) { table.LoadCSV(stream); });
}

void LoadBinary(benchmark::State& state) {
    LoadEach(state, BinaryBytes(), [](BenchTable& table, const auto& stream) { table.LoadBinary(stream); });
}

void SaveBinary(benchmark::State& state) {
    const auto& table = LoadedTable();
    for (auto _ : state) {
        state.PauseTiming();
        const auto stream = Core::New<Core::MemoryStream>();
        state.ResumeTiming();
        table->SaveBinary(stream);
        benchmark::DoNotOptimize(stream->Position());
    }
    Report(state, BinaryBytes().size());
}

// The floor: copying the binary table's bytes once.
void MemcpyBinaryBytes(benchmark::State& state) {
    const auto& bytes = BinaryBytes();
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    Report(state, bytes.size());
}

BENCHMARK(LoadCSV)->ArgName("coldHeap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadBinary)->ArgName("coldHeap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveBinary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemcpyBinaryBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
