// Conversion as the data tables use it, beside the direct C++ operation on the same input, with heap
// allocations per operation: reading a column of 32-bit integers through the typed road and through the
// run-time road (both beside std::from_chars on the same digits), reading a 64-element list cell into a
// reused list (beside splitting and from_chars into a reused vector), and writing a list of 1000 integers
// (beside fmt::format_to joining the same numbers).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "platform/base/List.h"
#include "platform/base/String.h"
#include "tolvane/StringConvert.h"

namespace {

using Tolvane::StringConvert;

constexpr std::size_t kColumn = 1'000'000;

// One column of cells: the UTF-16 texts the converter reads, and the bare digits (with a minus sign
// where the value is negative) that std::from_chars reads.
struct Column {
    std::vector<Core::String> cells;
    std::vector<std::string> digits;
};

// Values spread over the whole int32 range, by magnitude class so that short and long texts both occur.
// With `decorated`, every cell carries blanks around it and an explicit sign.
Column MakeColumn(bool decorated) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> width(1, 10);
    Column column;
    column.cells.reserve(kColumn);
    column.digits.reserve(kColumn);
    for (std::size_t i = 0; i < kColumn; ++i) {
        const int w = width(random);
        std::int64_t limit = 1;
        for (int k = 0; k < w; ++k)
            limit *= 10;
        const auto top = static_cast<std::int32_t>(std::min<std::int64_t>(limit - 1, INT32_MAX));
        std::int32_t v = std::uniform_int_distribution<std::int32_t>(0, top)(random);
        if (i % 3 == 0) v = -v;
        std::string bare = std::to_string(v);
        std::string text = bare;
        if (decorated) text = (v >= 0 ? "  +" : " ") + bare + " ";
        column.cells.push_back(Core::String::FromUtf8(text));
        column.digits.push_back(std::move(bare));
    }
    return column;
}

const Column& Plain() {
    static const Column column = MakeColumn(false);
    return column;
}

const Column& Decorated() {
    static const Column column = MakeColumn(true);
    return column;
}

const Column& ColumnOf(const benchmark::State& state) { return state.range(0) != 0 ? Decorated() : Plain(); }

// Runs `body` once per iteration; reports heap allocations per iteration and per element, and elements
// per second.
template <typename F>
void Measure(benchmark::State& state, std::int64_t elementsPerIteration, F&& body) {
    const std::int64_t before = Bench::Allocations();
    for (auto _ : state)
        body();
    const std::int64_t made = Bench::Allocations() - before;
    const auto elements = static_cast<double>(state.iterations() * elementsPerIteration);
    state.counters["allocs/iter"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["allocs/elem"] = static_cast<double>(made) / elements;
    state.SetItemsProcessed(state.iterations() * elementsPerIteration);
}

void BM_Int32Column_FromChars(benchmark::State& state) {
    const Column& column = ColumnOf(state);
    Measure(state, kColumn, [&] {
        std::int64_t sum = 0;
        for (const std::string& d : column.digits) {
            std::int32_t v = 0;
            std::from_chars(d.data(), d.data() + d.size(), v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    });
}

void BM_Int32Column_Typed(benchmark::State& state) {
    const Column& column = ColumnOf(state);
    StringConvert::To<std::int32_t>(column.cells[0]);
    Measure(state, kColumn, [&] {
        std::int64_t sum = 0;
        for (const Core::String& cell : column.cells)
            sum += StringConvert::To<std::int32_t>(cell);
        benchmark::DoNotOptimize(sum);
    });
}

void BM_Int32Column_RunTime(benchmark::State& state) {
    const Column& column = ColumnOf(state);
    const Core::Type* int32 = Core::TypeOf<std::int32_t>();
    StringConvert::To(column.cells[0], int32);
    Measure(state, kColumn, [&] {
        std::int64_t sum = 0;
        for (const Core::String& cell : column.cells)
            sum += StringConvert::To(cell, int32).As<std::int32_t>();
        benchmark::DoNotOptimize(sum);
    });
}

std::string ListCell() {
    std::string text;
    for (int i = 1; i <= 64; ++i) {
        if (i > 1) text += ',';
        text += std::to_string(i);
    }
    return text;
}

void BM_ListCell_SplitFromChars(benchmark::State& state) {
    const std::string text = ListCell();
    std::vector<std::int32_t> values;
    Measure(state, 64, [&] {
        values.clear();
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            const char* comma = std::find(p, end, ',');
            if (comma > p) {
                std::int32_t v = 0;
                std::from_chars(p, comma, v);
                values.push_back(v);
            }
            p = comma + 1;
        }
        benchmark::DoNotOptimize(values.data());
    });
}

void BM_ListCell_ListForm(benchmark::State& state) {
    const Core::String text = Core::String::FromUtf8(ListCell());
    Core::Ref<Core::List<std::int32_t>> list;
    StringConvert::To(text, list);
    Measure(state, 64, [&] {
        StringConvert::To(text, list);
        benchmark::DoNotOptimize(list->Items().data());
    });
}

std::vector<std::int32_t> Numbers() {
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int32_t> value(-1'000'000, 1'000'000);
    std::vector<std::int32_t> numbers(1000);
    for (std::int32_t& n : numbers)
        n = value(random);
    return numbers;
}

void BM_Format1000_FmtJoin(benchmark::State& state) {
    const std::vector<std::int32_t> numbers = Numbers();
    Measure(state, 1000, [&] {
        fmt::memory_buffer out;
        bool first = true;
        for (const std::int32_t n : numbers) {
            if (!first) out.push_back(',');
            first = false;
            fmt::format_to(std::back_inserter(out), "{}", n);
        }
        std::string text = fmt::to_string(out);
        benchmark::DoNotOptimize(text);
    });
}

void BM_Format1000_ToString(benchmark::State& state) {
    const auto list = Core::New<Core::List<std::int32_t>>(Numbers());
    Measure(state, 1000, [&] {
        Core::String text = StringConvert::ToString(list);
        benchmark::DoNotOptimize(text);
    });
}

}  // namespace

BENCHMARK(BM_Int32Column_FromChars)->ArgName("decorated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Int32Column_Typed)->ArgName("decorated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Int32Column_RunTime)->ArgName("decorated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCell_SplitFromChars);
BENCHMARK(BM_ListCell_ListForm);
BENCHMARK(BM_Format1000_FmtJoin);
BENCHMARK(BM_Format1000_ToString);
