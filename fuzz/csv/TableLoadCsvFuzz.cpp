// Loads arbitrary bytes as a CSV table into a unique-key table of a small record type with a number, a
// text, a float, a boolean, a list and a text read as a number first, under header counts of 0 to 4.
// Failures of the load are expected; crashes, sanitizer findings and hangs are not.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/MemoryStream.h"
#include "platform/engine/Log.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/TableDict.h"

namespace {

class FuzzRecord : public Tolvane::Data::Record, public Tolvane::Data::IKey<std::int32_t> {
    TOLVANE_CLASS(FuzzRecord)

public:
    std::int32_t id = 0;
    Core::String name;
    float rate = 0;
    bool on = false;
    Core::Ref<Core::List<std::int32_t>> ids;
    Core::String code;
    std::int32_t GetKey() override { return id; }

private:
    std::int64_t _hidden = 0;
};

void FuzzRecord::Describe(Core::TypeBuilder<FuzzRecord>& t) {
    t.Namespace("Fuzz")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &FuzzRecord::id)
        .Field("name", &FuzzRecord::name)
        .Field("rate", &FuzzRecord::rate)
        .Field("on", &FuzzRecord::on)
        .Field("ids", &FuzzRecord::ids)
        .Field("code", &FuzzRecord::code, Tolvane::Data::SerializeFieldAttribute(Core::TypeOf<std::int32_t>()))
        .Field("_hidden", &FuzzRecord::_hidden, Core::Access::Private);
}

class FuzzTable : public Tolvane::Data::TableDict<FuzzRecord, std::int32_t> {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Engine::Debug::SetConsoleOutput(false);
    Tolvane::Data::Table<>::Config::CsvHeaderCount = data[0] % 5;
    auto table = Core::New<FuzzTable>();
    try {
        table->LoadCSV(Core::New<Core::MemoryStream>(std::span(data + 1, size - 1)));
    } catch (const Core::Exception&) {
    }
    for (std::int32_t i = 0; i < table->Count(); ++i)
        table->Get(table->GetRecordAt(i).AsRef<FuzzRecord>()->id);
    return 0;
}
