// One row of the generated 200,000-row benchmark table (gen_table_csv.py), shared by the table
// benchmarks: its columns map to the members by name, and every member travels in the binary form.
// Also the bytes of that file, whose path each table benchmark defines as TABLES_BENCH_CSV.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/base/List.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Record.h"

namespace Bench {

class BenchRecord : public Tolvane::Data::Record, public Tolvane::Data::IKey<std::int32_t> {
    TOLVANE_CLASS(BenchRecord)

public:
    std::int32_t id = 0;
    Core::String name;
    std::int32_t hp = 0;
    float speed = 0;
    bool flag = false;
    Core::String desc;
    Core::Ref<Core::List<std::int32_t>> tags;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t gold = 0;
    std::int32_t GetKey() override { return id; }
};

inline void BenchRecord::Describe(Core::TypeBuilder<BenchRecord>& t) {
    using Tolvane::Data::SerializeFieldAttribute;
    t.Namespace("Bench")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &BenchRecord::id, SerializeFieldAttribute())
        .Field("name", &BenchRecord::name, SerializeFieldAttribute())
        .Field("hp", &BenchRecord::hp, SerializeFieldAttribute())
        .Field("speed", &BenchRecord::speed, SerializeFieldAttribute())
        .Field("flag", &BenchRecord::flag, SerializeFieldAttribute())
        .Field("desc", &BenchRecord::desc, SerializeFieldAttribute())
        .Field("tags", &BenchRecord::tags, SerializeFieldAttribute())
        .Field("atk", &BenchRecord::atk, SerializeFieldAttribute())
        .Field("def", &BenchRecord::def, SerializeFieldAttribute())
        .Field("gold", &BenchRecord::gold, SerializeFieldAttribute());
}

// The bytes of the generated CSV file, read on the first call.
inline const std::vector<std::uint8_t>& CsvBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(TABLES_BENCH_CSV, std::ios::binary);
        if (!file) throw std::runtime_error("cannot open " TABLES_BENCH_CSV);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
    }();
    return bytes;
}

}  // namespace Bench
