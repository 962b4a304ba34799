// The priority queue against std::priority_queue on the same random values, and the read-only list queries,
// which must create no enumerator and allocate nothing (counted through a replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <queue>
#include <random>
#include <type_traits>
#include <vector>

#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "tolvane/EnumeratorUtils.h"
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

using Vector = std::vector<std::int32_t>;
using PlatformList = Core::List<std::int32_t>;
using ReadOnlyView = Core::Ref<Core::IReadOnlyList<std::int32_t>>;

// The list 0, 1, ..., 999 in one of the list kinds that the queries take.
template <typename Kind>
Kind MakeList() {
    Vector items(1000);
    for (std::int32_t i = 0; i < 1000; ++i)
        items[static_cast<std::size_t>(i)] = i;
    if constexpr (std::is_same_v<Kind, Vector>) {
        return items;
    } else if constexpr (std::is_same_v<Kind, PlatformList>) {
        return PlatformList(items);
    } else {
        return Core::New<PlatformList>(items);
    }
}

// Runs one read-only list query per iteration over a list of the given kind and reports the allocations
// it made; any allocation is an error of the run.
template <typename Kind, typename Query>
void CountedQuery(benchmark::State& state, Query query) {
    const Kind list = MakeList<Kind>();
    const Kind other = MakeList<Kind>();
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

const auto indexOf = [](const auto& l, const auto&) { return IReadOnlyListUtils::IndexOf(l, 999); };
const auto contains = [](const auto& l, const auto&) { return IReadOnlyListUtils::Contains(l, -1); };
const auto findIndex = [](const auto& l, const auto&) {
    return IReadOnlyListUtils::FindIndex(l, [](std::int32_t v) { return v == 999; });
};
const auto find = [](const auto& l, const auto&) {
    return IReadOnlyListUtils::Find(l, [](std::int32_t v) { return v == 999; });
};
const auto sequenceEqual = [](const auto& l, const auto& o) { return IReadOnlyListUtils::SequenceEqual(l, o); };

// The queries over each list kind: the standard vector, the platform's list and its read-only view.
void OnVector(benchmark::State& state, const auto& query) { CountedQuery<Vector>(state, query); }
void OnList(benchmark::State& state, const auto& query) { CountedQuery<PlatformList>(state, query); }
void OnReadOnlyList(benchmark::State& state, const auto& query) { CountedQuery<ReadOnlyView>(state, query); }

BENCHMARK_CAPTURE(OnVector, IndexOf, indexOf);
BENCHMARK_CAPTURE(OnList, IndexOf, indexOf);
BENCHMARK_CAPTURE(OnReadOnlyList, IndexOf, indexOf);
BENCHMARK_CAPTURE(OnVector, Contains, contains);
BENCHMARK_CAPTURE(OnList, Contains, contains);
BENCHMARK_CAPTURE(OnReadOnlyList, Contains, contains);
BENCHMARK_CAPTURE(OnVector, FindIndex, findIndex);
BENCHMARK_CAPTURE(OnList, FindIndex, findIndex);
BENCHMARK_CAPTURE(OnReadOnlyList, FindIndex, findIndex);
BENCHMARK_CAPTURE(OnVector, Find, find);
BENCHMARK_CAPTURE(OnList, Find, find);
BENCHMARK_CAPTURE(OnReadOnlyList, Find, find);
BENCHMARK_CAPTURE(OnVector, SequenceEqual, sequenceEqual);
BENCHMARK_CAPTURE(OnList, SequenceEqual, sequenceEqual);
BENCHMARK_CAPTURE(OnReadOnlyList, SequenceEqual, sequenceEqual);

// Wrapping an enumerator and asking for it back allocates nothing.
void AsEnumerable(benchmark::State& state) {
    const auto list = MakeList<ReadOnlyView>();
    const auto enumerator = list->GetEnumerator();
    std::int64_t made = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations.load(std::memory_order_relaxed);
        const auto sequence = Tolvane::EnumeratorUtils::AsEnumerable(enumerator);
        benchmark::DoNotOptimize(sequence.GetEnumerator().get());
        made += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
    if (made != 0) state.SkipWithError("AsEnumerable allocated");
}
BENCHMARK(AsEnumerable);

}  // namespace

// Counts every allocation of the program; kept out of line so that the compiler pairs new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
