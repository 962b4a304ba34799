// Costs of the base layer beside the direct C++ operation, with heap allocations per operation:
// boxing primitives and enumerations into Object, setting an int32 field through its descriptor, and
// String from UTF-8.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/support/AllocationCount.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"
#include "platform/base/TypeBuilder.h"

namespace {

enum class Mood : std::int32_t { Calm = 1, Angry = 2 };

class Target : public Core::RefObject {
    TOLVANE_CLASS(Target)
public:
    std::int32_t value = 0;
};

void Target::Describe(Core::TypeBuilder<Target>& t) { t.Namespace("Bench").Field("value", &Target::value); }

// Runs `body` once per iteration and reports heap allocations per iteration.
template <typename F>
void Measure(benchmark::State& state, F&& body) {
    const std::int64_t before = Bench::Allocations();
    for (auto _ : state)
        body();
    const std::int64_t made = Bench::Allocations() - before;
    state.counters["allocs/op"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

template <typename T>
void BoxInObject(benchmark::State& state, T value) {
    Core::TypeOf<T>();
    Measure(state, [&] {
        Core::Object boxed = value;
        benchmark::DoNotOptimize(boxed);
        benchmark::DoNotOptimize(boxed.template As<T>());
    });
}

template <typename T>
void CopyDirect(benchmark::State& state, T value) {
    Measure(state, [&] {
        T copy = value;
        benchmark::DoNotOptimize(copy);
    });
}

void BM_Box_Int32(benchmark::State& state) { BoxInObject<std::int32_t>(state, 42); }
void BM_Direct_Int32(benchmark::State& state) { CopyDirect<std::int32_t>(state, 42); }
void BM_Box_Double(benchmark::State& state) { BoxInObject<double>(state, 2.5); }
void BM_Direct_Double(benchmark::State& state) { CopyDirect<double>(state, 2.5); }
void BM_Box_Bool(benchmark::State& state) { BoxInObject<bool>(state, true); }
void BM_Direct_Bool(benchmark::State& state) { CopyDirect<bool>(state, true); }
void BM_Box_Enum(benchmark::State& state) { BoxInObject<Mood>(state, Mood::Angry); }
void BM_Direct_Enum(benchmark::State& state) { CopyDirect<Mood>(state, Mood::Angry); }

void BM_FieldSet_Descriptor(benchmark::State& state) {
    auto target = Core::New<Target>();
    const Core::Object instance = target;
    const Core::FieldInfo* field = Core::TypeOf<Target>()->GetField(u"value");
    std::int32_t n = 0;
    Measure(state, [&] { field->SetValue(instance, ++n); });
    benchmark::DoNotOptimize(target->value);
}

void BM_FieldSet_Direct(benchmark::State& state) {
    auto target = Core::New<Target>();
    std::int32_t n = 0;
    Measure(state, [&] {
        target->value = ++n;
        benchmark::ClobberMemory();
    });
}

constexpr std::string_view kText = "Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes 剩余下载";

void BM_StringFromUtf8(benchmark::State& state) {
    Measure(state, [] {
        Core::String s = Core::String::FromUtf8(kText);
        benchmark::DoNotOptimize(s);
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText.size()));
}

void BM_StdStringCopy(benchmark::State& state) {
    Measure(state, [] {
        std::string s(kText);
        benchmark::DoNotOptimize(s);
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText.size()));
}

}  // namespace

BENCHMARK(BM_Box_Int32);
BENCHMARK(BM_Direct_Int32);
BENCHMARK(BM_Box_Double);
BENCHMARK(BM_Direct_Double);
BENCHMARK(BM_Box_Bool);
BENCHMARK(BM_Direct_Bool);
BENCHMARK(BM_Box_Enum);
BENCHMARK(BM_Direct_Enum);
BENCHMARK(BM_FieldSet_Descriptor);
BENCHMARK(BM_FieldSet_Direct);
BENCHMARK(BM_StringFromUtf8);
BENCHMARK(BM_StdStringCopy);
