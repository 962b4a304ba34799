/*
 * Checks the binary form of a Table and of a keyed TableDict: a varint record count, then the
 * serialized fields of one record after another, with no field names or record lengths between
 * them. RowTable and RowDict hold Row records, and TwoRows is the reference encoding from which
 * most other expectations are cut or extended. Loading clears the table, reads the count, adds
 * records as they are completed and ends with OnLoaded; the failure tests stop it at different
 * points along that path. Both directions work at the stream's current position and leave the
 * stream open.
 */
#include "tolvane/data/TableBinary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/List.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/TypeBuilder.h"
#include "tests/tolvane/data/BinaryFixtures.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Table.h"
#include "tolvane/data/TableDict.h"

using namespace BinaryFixtures;
using Core::Ref;
using Tolvane::Data::SerializeFieldAttribute;

namespace TableBinaryFixture {

// The key is the id, which is what RowDict looks rows up by.
class Row : public Tolvane::Data::Record, public Tolvane::Data::IKey<std::int32_t> {
    TOLVANE_CLASS(Row)
public:
    std::int32_t id = 0;
    // The name starts as an empty string and not a null one, because writing a null string throws.
    Core::String name = u"";
    Ref<Core::List<std::int32_t>> drops;
    std::int32_t GetKey() override { return id; }
};
void Row::Describe(Core::TypeBuilder<Row>& t) {
    // The fields are written in the order they are described here: id, name, drops. Nothing in the
    // bytes marks a field, so a change of order or a new serialized field makes existing data
    // unreadable.
    t.Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &Row::id, SerializeFieldAttribute())
        .Field("name", &Row::name, SerializeFieldAttribute())
        .Field("drops", &Row::drops, SerializeFieldAttribute());
}

// A row with a serialize member of its own: a table of Row could not read it back.
class WiderRow : public Row {
    TOLVANE_CLASS(WiderRow)
public:
    std::int32_t extra = 0;
};
void WiderRow::Describe(Core::TypeBuilder<WiderRow>& t) {
    t.Base<Row>().Field("extra", &WiderRow::extra, SerializeFieldAttribute());
}

// A row that adds nothing serialized: the bytes of a Row.
class AlikeRow : public Row {
    TOLVANE_CLASS(AlikeRow)
public:
    std::int32_t local = 0;
};
// The member is described without SerializeFieldAttribute, so it is known to the type but adds no
// bytes.
void AlikeRow::Describe(Core::TypeBuilder<AlikeRow>& t) { t.Base<Row>().Field("local", &AlikeRow::local); }

// Counts its after-load hook.
class RowTable : public Tolvane::Data::Table<Row> {
    TOLVANE_CLASS(RowTable)
public:
    int loaded = 0;
    // The row type is a parameter so that a test can place a derived row in a table of Row.
    template <typename R = Row>
    void Add(std::int32_t id, Core::String name, std::vector<std::int32_t> drops) {
        auto row = Core::New<R>();
        row->id = id;
        row->name = std::move(name);
        row->drops = Core::New<Core::List<std::int32_t>>(drops);
        // The row goes straight into the table's own list, so adding one does not run the
        // after-load hook.
        _data->Add(row);
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& row : *_data)
            ids.push_back(row->id);
        return ids;
    }

protected:
    void OnLoaded() override { ++loaded; }
};
void RowTable::Describe(Core::TypeBuilder<RowTable>& t) { t.Base<Tolvane::Data::Table<Row>>(); }

class RowDict : public Tolvane::Data::TableDict<Row, std::int32_t> {
    TOLVANE_CLASS(RowDict)
};
void RowDict::Describe(Core::TypeBuilder<RowDict>& t) { t.Base<Tolvane::Data::TableDict<Row, std::int32_t>>(); }

}  // namespace TableBinaryFixture

using namespace TableBinaryFixture;

namespace {

// The two records (1, "abc", []) and (300, "é", [7, -1]).
const Bytes TwoRows{0x02, 0x01, 0x03, 0x61, 0x62, 0x63, 0x00, 0xAC, 0x02, 0x02,
                    0xC3, 0xA9, 0x02, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};

// Saved, the first row is 01, then 03 61 62 63, then 00: id, name with its length, empty list. The
// second is AC 02 for 300, 02 C3 A9 for the name, then count 2 with 07 and the five bytes of -1.
// With the count in front that makes 19 bytes.
Ref<RowTable> SampleTable() {
    auto table = Core::New<RowTable>();
    table->Add(1, u"abc", {});
    table->Add(300, u"\u00E9", {7, -1});
    return table;
}

Bytes Saved(const Ref<RowTable>& table) {
    const auto stream = Core::New<Core::MemoryStream>();
    table->SaveBinary(stream);
    EXPECT_TRUE(stream->CanWrite());  // left open
    return stream->ToArray();
}

}  // namespace

TEST(TableBinary, ATableSavesAsItsCountAndRecordsAndLoadsBack) {
    EXPECT_EQ(Saved(SampleTable()), TwoRows);
    EXPECT_EQ(Saved(Core::New<RowTable>()), Bytes{0x00});

    const auto table = Core::New<RowTable>();
    const auto stream = Core::New<Core::MemoryStream>(TwoRows);
    table->LoadBinary(stream);
    EXPECT_TRUE(stream->CanRead());
    EXPECT_EQ(table->loaded, 1);
    ASSERT_EQ(table->Ids(), (std::vector<std::int32_t>{1, 300}));
    const auto second = table->RawData()->ItemAt(1);
    EXPECT_EQ(second->name, Core::String(u"\u00E9"));
    EXPECT_EQ(second->drops->Items(), (std::vector<std::int32_t>{7, -1}));
    EXPECT_EQ(table->RawData()->ItemAt(0)->drops->Count(), 0);

    // A second load into the same table replaces the two rows instead of adding to them, and the
    // hook runs even when no record was read.
    table->LoadBinary(Core::New<Core::MemoryStream>(Bytes{0x00}));
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(table->loaded, 2);
}

// Every load starts by clearing the table; a failed one keeps what it read and skips the hook.
TEST(TableBinary, AFailedLoadKeepsTheRecordsBeforeTheFailureAndRunsNoHook) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string kind;
        std::string message;  // empty: not checked
        std::vector<std::int32_t> ids;
    };
    Bytes cutInThird{0x03};
    // The copy starts after the old count, because the byte 0x03 already stands in its place.
    cutInThird.insert(cutInThird.end(), TwoRows.begin() + 1, TwoRows.end());
    cutInThird.insert(cutInThird.end(), {0x05, 0x02, 0x61});            // id 5, a name of two bytes with one there
    // The twelve bytes are one of count, six of the first record, and two of id and three of name
    // from the second.
    Bytes negativeListInSecond(TwoRows.begin(), TwoRows.begin() + 12);  // up to the second record's list
    negativeListInSecond.insert(negativeListInSecond.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    // A record joins the table once it has been read completely: the third row, cut inside its
    // name, leaves ids 1 and 300, and the second, stopped at its list, leaves just 1. Where the
    // count itself cannot be used, the table ends up empty.
    const Case cases[] = {
        {"control", TwoRows, "none", "", {1, 300}},
        {"empty stream", {}, "Core::EndOfStreamException", "", {}},
        {"cut inside the count", {0x80}, "Core::EndOfStreamException", "", {}},
        {"cut inside the third record", cutInThird, "Core::EndOfStreamException", "", {1, 300}},
        {"overlong count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "Core::FormatException", "Format_Bad7BitInt32", {}},
        {"negative count",
         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         "Core::FormatException",
         "The record count -1 is negative.",
         {}},
        {"negative list count in the second record",
         negativeListInSecond,
         "Core::FormatException",
         "The list count -1 is negative.",
         {1}},
        {"negative string length", {0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "Core::IOException", "", {}},
        // A huge count with nothing behind it reserves nothing ahead of the bytes.
        {"count of 2^31 - 1, no records", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, "Core::EndOfStreamException", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = SampleTable();
        // Row 99 occurs in none of the inputs, so finding it after a load would mean that the
        // table had not been cleared.
        table->Add(99, u"old", {});
        const Failure failure = FailureOf([&] { table->LoadBinary(Core::New<Core::MemoryStream>(c.bytes)); });
        EXPECT_EQ(failure.kind, c.kind);
        if (!c.message.empty()) {
            EXPECT_EQ(failure.message, c.message);
        }
        EXPECT_EQ(table->Ids(), c.ids);
        EXPECT_EQ(table->loaded, c.kind == "none" ? 1 : 0);
    }

    const auto table = SampleTable();
    // The table is cleared before the stream is checked, so even a null stream costs it its
    // records.
    EXPECT_THROW(table->LoadBinary(nullptr), Core::ArgumentNullException);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_THROW(SampleTable()->SaveBinary(nullptr), Core::ArgumentNullException);
}

TEST(TableBinary, TablesInOneStreamEachUseExactlyTheirBytes) {
    const auto stream = Core::New<Core::MemoryStream>();
    SampleTable()->SaveBinary(stream);
    Core::New<RowTable>()->SaveBinary(stream);
    const auto single = Core::New<RowTable>();
    single->Add(7, u"z", {1});
    single->SaveBinary(stream);
    // A marker byte behind the last table, to show that loading does not read ahead.
    stream->WriteByte(0x2A);

    stream->SetPosition(0);
    const auto first = Core::New<RowTable>();
    const auto empty = Core::New<RowTable>();
    const auto third = Core::New<RowTable>();
    first->LoadBinary(stream);
    EXPECT_EQ(stream->Position(), static_cast<std::int64_t>(TwoRows.size()));
    empty->LoadBinary(stream);
    // An empty table is a single zero count, so the position moves by exactly one.
    EXPECT_EQ(stream->Position(), static_cast<std::int64_t>(TwoRows.size()) + 1);
    third->LoadBinary(stream);
    EXPECT_EQ(first->Ids(), (std::vector<std::int32_t>{1, 300}));
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(third->Ids(), (std::vector<std::int32_t>{7}));
    // The third load stopped right before the marker. A reader that buffered more than it used
    // would have moved the shared stream past it.
    EXPECT_EQ(stream->ReadByte(), 0x2A);
}

TEST(TableBinary, ASaveThatFailsLeavesTheBytesWrittenBeforeIt) {
    const auto table = SampleTable();
    // A default String is null, unlike u"", and cannot be written. The failure comes after the id
    // of this record.
    table->Add(5, Core::String(), {});
    const auto stream = Core::New<Core::MemoryStream>();
    EXPECT_THROW(table->SaveBinary(stream), Core::ArgumentNullException);
    Bytes expected = TwoRows;
    // The count 3 went out before the records, and nothing is taken back: two whole rows and the
    // lone id 05 stay in the stream.
    expected[0] = 0x03;
    expected.push_back(0x05);
    EXPECT_EQ(stream->ToArray(), expected);
}

// A table's records are written as its record type, so that the file reads back as that type.
TEST(TableBinary, ADerivedRowIsSavedOnlyWhenItReadsBackAsTheTableRecordType) {
    const auto alike = SampleTable();
    alike->Add<AlikeRow>(5, u"", {});
    Bytes expected = TwoRows;
    expected[0] = 0x03;
    // The added row is id 5, an empty name and an empty list, with no trace of its local member.
    expected.insert(expected.end(), {0x05, 0x00, 0x00});
    EXPECT_EQ(Saved(alike), expected);

    const auto wider = SampleTable();
    wider->Add<WiderRow>(5, u"", {});
    const auto stream = Core::New<Core::MemoryStream>();
    const Failure failure = FailureOf([&] { wider->SaveBinary(stream); });
    EXPECT_EQ(failure.kind, "Core::InvalidCastException");
    EXPECT_NE(failure.message.find("WiderRow"), std::string::npos);
    // Dropping the three bytes of the third row leaves the count 3 and two rows. The type is
    // refused before the row's id is written, unlike the null name, which fails in the middle of a
    // row.
    expected.resize(expected.size() - 3);
    EXPECT_EQ(stream->ToArray(), expected);  // the count and the records before it
}

// A keyed table's own Clear and OnLoaded take part: its lookup follows every load, failed ones included.
TEST(TableBinary, AKeyedTableLooksUpWhatTheLastLoadRead) {
    const auto dict = Core::New<RowDict>();
    dict->LoadBinary(Core::New<Core::MemoryStream>(TwoRows));
    ASSERT_NE(dict->Get(300), nullptr);
    EXPECT_EQ(dict->Get(300)->name, Core::String(u"\u00E9"));

    Bytes cut = TwoRows;
    // This cuts the varint of -1 in the second record's list, so the first record is the last
    // complete one.
    cut.pop_back();
    EXPECT_THROW(dict->LoadBinary(Core::New<Core::MemoryStream>(cut)), Core::EndOfStreamException);
    EXPECT_EQ(dict->Count(), 1);
    // Record 1 is in the table but cannot be looked up, since the lookup is filled by the hook
    // that a failed load skips. The entries of the earlier load are gone as well, because the
    // clearing emptied them.
    EXPECT_EQ(dict->Get(1), nullptr);
}

// Text is UTF-8 without a byte-order mark: an unpaired surrogate is written as U+FFFD, and bytes that
// are not UTF-8 read back as U+FFFD.
TEST(TableBinary, TextThatIsNotUtf8BecomesTheReplacementCharacter) {
    const auto table = Core::New<RowTable>();
    table->Add(1, Core::String(u"\xD800"), {});
    // The length 3 counts the bytes of the replacement character EF BF BD, not the one unit that
    // was stored.
    EXPECT_EQ(Saved(table), (Bytes{0x01, 0x01, 0x03, 0xEF, 0xBF, 0xBD, 0x00}));

    // 0xC3 opens a two-byte sequence, but 0x41 cannot continue it. The first byte alone is
    // replaced, and the second is still read as the letter A.
    table->LoadBinary(Core::New<Core::MemoryStream>(Bytes{0x01, 0x01, 0x02, 0xC3, 0x41, 0x00}));
    EXPECT_EQ(table->RawData()->ItemAt(0)->name, Core::String(u"\uFFFDA"));
}
