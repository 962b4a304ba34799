// Varints over a memory stream beside the same loop over a raw buffer, and interning of texts already
// pooled from one thread and from eight, beside bare copies of the pooled instances.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "platform/base/MemoryStream.h"
#include "tolvane/BinaryRWUtils.h"
#include "tolvane/StringPool.h"

namespace {

constexpr std::size_t ValueCount = 1 << 16;

// Values of every encoded length, 1 to 5 bytes, in random order.
const std::vector<std::uint32_t>& Values() {
    static const std::vector<std::uint32_t> values = [] {
        std::mt19937 random(7);
        std::vector<std::uint32_t> v(ValueCount);
        for (auto& value : v)
            value = random() >> (random() % 32);
        return v;
    }();
    return values;
}

const std::vector<std::uint8_t>& Encoded() {
    static const std::vector<std::uint8_t> bytes = [] {
        const auto stream = Core::New<Core::MemoryStream>();
        Core::BinaryWriter writer(stream, Core::Encoding::UTF8(), true);
        for (const auto value : Values())
            Tolvane::BinaryRWUtils::WriteUIntV(writer, value);
        return stream->ToArray();
    }();
    return bytes;
}

void ReadIntV_MemoryStream(benchmark::State& state) {
    const auto stream = Core::New<Core::MemoryStream>(Encoded());
    Core::BinaryReader reader(stream, Core::Encoding::UTF8(), true);
    for (auto _ : state) {
        stream->SetPosition(0);
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < ValueCount; ++i)
            sum += Tolvane::BinaryRWUtils::ReadIntV(reader);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}
BENCHMARK(ReadIntV_MemoryStream);

void ReadVarint_RawBuffer(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Encoded();
    for (auto _ : state) {
        const std::uint8_t* p = bytes.data();
        const std::uint8_t* end = p + bytes.size();
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < ValueCount; ++i) {
            std::uint32_t result = 0;
            for (int shift = 0; shift < 35 && p != end; shift += 7) {
                const std::uint8_t b = *p++;
                result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
                if ((b & 0x80) == 0) break;
            }
            sum += result;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadVarint_RawBuffer);

void WriteUIntV_MemoryStream(benchmark::State& state) {
    const auto stream = Core::New<Core::MemoryStream>();
    Core::BinaryWriter writer(stream, Core::Encoding::UTF8(), true);
    for (auto _ : state) {
        stream->SetPosition(0);
        for (const auto value : Values())
            Tolvane::BinaryRWUtils::WriteUIntV(writer, value);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}
BENCHMARK(WriteUIntV_MemoryStream);

void WriteVarint_RawBuffer(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(Encoded().size());
    for (auto _ : state) {
        std::uint8_t* p = bytes.data();
        for (auto value : Values()) {
            while (value >= 0x80) {
                *p++ = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
                value >>= 7;
            }
            *p++ = static_cast<std::uint8_t>(value);
        }
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(WriteVarint_RawBuffer);

constexpr int TextCount = 4096;

// A pool that already holds TextCount texts.
Tolvane::StringPool& FilledPool() {
    static Tolvane::StringPool pool;
    static const bool filled = [] {
        for (int i = 0; i < TextCount; ++i)
            pool.Intern(Core::String::FromUtf8("column_" + std::to_string(i)));
        return true;
    }();
    (void)filled;
    return pool;
}

// Copies, equal in text but not the same instances, of `count` pooled texts from `first` on.
std::vector<Core::String> CopiesOf(int first, int count) {
    std::vector<Core::String> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(Core::String::FromUtf8("column_" + std::to_string(first + i)));
    return texts;
}

void InternLoop(benchmark::State& state, const std::vector<Core::String>& texts, std::size_t next) {
    Tolvane::StringPool& pool = FilledPool();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.Intern(texts[next]));
        if (++next == texts.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Every thread interns every pooled text, each starting at a different one. Each call hands out the
// pooled instance and so writes its shared reference count, which the threads pass between them.
void Intern_AllTexts(benchmark::State& state) {
    InternLoop(state, CopiesOf(0, TextCount), static_cast<std::size_t>(state.thread_index()) * (TextCount / 8));
}
BENCHMARK(Intern_AllTexts)->Threads(1)->Threads(8)->UseRealTime();

// The floor under Intern_AllTexts: no pool, only a copy of each pooled instance, in the same order per
// thread. The copy writes the shared reference count just as handing out the pooled instance does.
void CopyPooled_AllTexts(benchmark::State& state) {
    static const std::vector<Core::String> pooled = [] {
        std::vector<Core::String> texts;
        for (const auto& text : CopiesOf(0, TextCount))
            texts.push_back(FilledPool().IsInterned(text));
        return texts;
    }();
    auto next = static_cast<std::size_t>(state.thread_index()) * (TextCount / 8);
    for (auto _ : state) {
        Core::String copy = pooled[next];
        benchmark::DoNotOptimize(copy);
        if (++next == pooled.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CopyPooled_AllTexts)->Threads(1)->Threads(8)->UseRealTime();

// Each thread interns a group of pooled texts of its own, as loaders of different tables do.
void Intern_OwnTexts(benchmark::State& state) {
    constexpr int Group = TextCount / 8;
    InternLoop(state, CopiesOf(state.thread_index() * Group, Group), 0);
}
BENCHMARK(Intern_OwnTexts)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
