// Loads arbitrary bytes as a binary table of a record type with a member of every codec, an enumeration,
// lists and a nested record. Any load either fails with a Core exception or gives a table whose saved
// bytes load back and save again to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Table.h"

namespace FuzzTables {

using Tolvane::Data::Record;
using Tolvane::Data::SerializeFieldAttribute;

enum class Rank : std::int16_t { Low = 1, High = 2 };

class Part : public Record {
    TOLVANE_CLASS(Part)
public:
    std::int32_t weight = 0;
    Core::String label;
};

void Part::Describe(Core::TypeBuilder<Part>& t) {
    t.Base<Record>()
        .Field("weight", &Part::weight, SerializeFieldAttribute())
        .Field("label", &Part::label, SerializeFieldAttribute());
}

class Everything : public Record {
    TOLVANE_CLASS(Everything)
public:
    bool b = false;
    char16_t c = 0;
    std::uint8_t u8 = 0;
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    Core::String text;
    Rank rank = Rank::Low;
    Core::Ref<Core::List<std::int32_t>> ids;
    Core::Ref<Part> part;
    Core::Ref<Core::List<Core::Ref<Part>>> parts;
};

void Everything::Describe(Core::TypeBuilder<Everything>& t) {
    t.Base<Record>()
        .Field("b", &Everything::b, SerializeFieldAttribute())
        .Field("c", &Everything::c, SerializeFieldAttribute())
        .Field("u8", &Everything::u8, SerializeFieldAttribute())
        .Field("i8", &Everything::i8, SerializeFieldAttribute())
        .Field("i16", &Everything::i16, SerializeFieldAttribute())
        .Field("u16", &Everything::u16, SerializeFieldAttribute())
        .Field("i32", &Everything::i32, SerializeFieldAttribute())
        .Field("u32", &Everything::u32, SerializeFieldAttribute())
        .Field("i64", &Everything::i64, SerializeFieldAttribute())
        .Field("u64", &Everything::u64, SerializeFieldAttribute())
        .Field("f32", &Everything::f32, SerializeFieldAttribute())
        .Field("f64", &Everything::f64, SerializeFieldAttribute())
        .Field("text", &Everything::text, SerializeFieldAttribute())
        .Field("rank", &Everything::rank, SerializeFieldAttribute())
        .Field("ids", &Everything::ids, SerializeFieldAttribute())
        .Field("part", &Everything::part, SerializeFieldAttribute())
        .Field("parts", &Everything::parts, SerializeFieldAttribute());
}

class EverythingTable : public Tolvane::Data::Table<Everything> {
    TOLVANE_CLASS(EverythingTable)
};

void EverythingTable::Describe(Core::TypeBuilder<EverythingTable>& t) { t.Base<Tolvane::Data::Table<Everything>>(); }

std::vector<std::uint8_t> Saved(const Core::Ref<EverythingTable>& table) {
    const auto stream = Core::New<Core::MemoryStream>();
    table->SaveBinary(stream);
    return stream->ToArray();
}

}  // namespace FuzzTables

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using FuzzTables::EverythingTable;
    const auto table = Core::New<EverythingTable>();
    try {
        table->LoadBinary(Core::New<Core::MemoryStream>(std::span(data, size)));
    } catch (const Core::Exception&) {
        return 0;
    }
    // Loading normalises what has several encodings (long varints, any non-zero bool, malformed UTF-8);
    // from then on save and load must agree byte for byte.
    const std::vector<std::uint8_t> saved = FuzzTables::Saved(table);
    const auto again = Core::New<EverythingTable>();
    const auto stream = Core::New<Core::MemoryStream>(saved);
    again->LoadBinary(stream);
    if (stream->Position() != static_cast<std::int64_t>(saved.size()) || again->Count() != table->Count()) std::abort();
    if (FuzzTables::Saved(again) != saved) std::abort();
    return 0;
}
