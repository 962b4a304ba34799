// The priority queue against std::priority_queue on the same random values, and the read-only list queries,
// which must create no enumerator and allocate nothing (counted through a replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <queue>
#include <random>
#include <vector>

#include "tolvane/IReadOnlyListUtils.h"
#include "tolvane/PriorityQueue.h"

namespace {

std::atomic<std::int64_t> allocations{0};

const std::vector<std::int32_t>& RandomValues() {
    static const std::vector<std::int32_t> values = [] {
        std::mt19937 engine(12345);
        std::vector<std::int32_t> v(1'000'000);
        for (auto& x : v)
            x = static_cast<std::int32_t>(engine());
        return v;
    }();
    return values;
}

void StdPriorityQueue(benchmark::State& state) {
    const auto& values = RandomValues();
    for (auto _ : state) {
        std::priority_queue<std::int32_t> queue;
        for (std::int32_t v : values)
            queue.push(v);
        std::int64_t sum = 0;
        while (!queue.empty()) {
            sum += queue.top();
            queue.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(StdPriorityQueue)->Unit(benchmark::kMillisecond);

void TolvanePriorityQueue(benchmark::State& state) {
    const auto& values = RandomValues();
    for (auto _ : state) {
        Tolvane::PriorityQueue<std::int32_t> queue;
        for (std::int32_t v : values)
            queue.Enqueue(v);
        std::int64_t sum = 0;
        while (!queue.IsEmpty())
            sum += queue.Dequeue();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(TolvanePriorityQueue)->Unit(benchmark::kMillisecond);

// Runs one read-only list query per iteration and reports the allocations it made; any allocation is an
// error of the run.
template <typename Query>
void CountedQuery(benchmark::State& state, Query query) {
    std::vector<std::int32_t> list(1000);
    for (std::int32_t i = 0; i < 1000; ++i)
        list[static_cast<std::size_t>(i)] = i;
    const auto other = list;
    std::int64_t made = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(query(list, other));
        made += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
    state.SetItemsProcessed(state.iterations() * 1000);
    if (made != 0) state.SkipWithError("a read-only list query allocated");
}

using Tolvane::IReadOnlyListUtils;
using Vector = std::vector<std::int32_t>;

BENCHMARK_CAPTURE(CountedQuery, IndexOf,
                  [](const Vector& l, const Vector&) { return IReadOnlyListUtils::IndexOf(l, 999); });
BENCHMARK_CAPTURE(CountedQuery, Contains,
                  [](const Vector& l, const Vector&) { return IReadOnlyListUtils::Contains(l, -1); });
BENCHMARK_CAPTURE(CountedQuery, FindIndex, [](const Vector& l, const Vector&) {
    return IReadOnlyListUtils::FindIndex(l, [](std::int32_t v) { return v == 999; });
});
BENCHMARK_CAPTURE(CountedQuery, Find, [](const Vector& l, const Vector&) {
    return IReadOnlyListUtils::Find(l, [](std::int32_t v) { return v == 999; });
});
BENCHMARK_CAPTURE(CountedQuery, SequenceEqual,
                  [](const Vector& l, const Vector& o) { return IReadOnlyListUtils::SequenceEqual(l, o); });

}  // namespace

// Counts every allocation of the program; kept out of line so that the compiler pairs new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
