/*
 * Checks how a Table loads records from CSV text: which rows count as header, comment or data, how
 * columns reach the fields of ItemRecord, and what is left after a failure. A load clears the
 * table, takes the column names from the first row, skips the rest of the header block, adds one
 * record per data row and then calls OnLoaded. Unlike the binary form, LoadCSV closes the stream
 * it was given, on failure too. Header count and define field are static settings shared by the
 * tables, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "tests/platform/base/CultureScope.h"
#include "tests/tolvane/data/RecordFixtures.h"
#include "tolvane/data/Table.h"

namespace {

using DataFixtures::ItemRecord;
using DataFixtures::Utf8Stream;
using Table = Tolvane::Data::Table<>;

class ItemTable : public Tolvane::Data::Table<ItemRecord> {
public:
    int loaded = 0;
    // Lets the hook itself fail after the rows have been read, as a test of what the table and the
    // stream look like then.
    bool failOnLoaded = false;

protected:
    void OnLoaded() override {
        ++loaded;
        if (failOnLoaded) throw Core::InvalidOperationException(u"hook");
    }
};

// The records of a table as "id name price [drops] tmpl" lines.
std::vector<std::string> Rows(const ItemTable& table) {
    std::vector<std::string> rows;
    for (const auto& item : *table.RawData()) {
        // A null list and an empty one both print as [], so these lines cannot tell them apart. An
        // empty last field leaves a blank after the bracket, which the expected strings include.
        std::string drops;
        if (item->drops != nullptr) {
            for (std::int32_t d : *item->drops)
                drops += (drops.empty() ? "" : ",") + std::to_string(d);
        }
        rows.push_back(fmt::format("{} {} {} [{}] {}", item->id, item->name, item->price, drops, item->tmpl));
    }
    return rows;
}

// Restores the settings of all tables after a test.
class TableCsv : public testing::Test {
protected:
    // A define field of "kind" or a header count of -3 would otherwise carry over and change which
    // rows the next test loads.
    void TearDown() override {
        Table::Config::CsvHeaderCount = 4;
        Table::Config::CsvDefineField = u"#tmpl";
    }
};

// Four rows, matching the header count of 4. The first one names the columns; the others are
// skipped, so many cases fill them with a bare h.
const std::string Header = "id,name,price,drops,#tmpl\nint,string,int,list,\nId,Name,Price,Drops,\n#tmpl,,,,\n";

TEST_F(TableCsv, LoadsDataRowsAfterTheHeaderBlock) {
    // The hook column separates two kinds of empty result: a stream that ends inside the header
    // block loads nothing and runs no hook, while a complete block without data rows counts as a
    // finished load.
    const struct {
        const char* name;
        std::string text;
        // A column that is absent or cut short leaves its field as constructed, which is why so
        // many lines show the price -1. When a name occurs twice, the later column wins for a
        // scalar, while lists are joined: 1;2 and 3 give [1,2,3].
        std::vector<std::string> rows;
        int hook;
        // The column-name row is part of this count and is consumed even when the count is zero or
        // negative. A count of 5 skips the names and the rows 1 to 4, so loading begins at 5.
        std::int32_t headerCount = 4;
    } cases[] = {
        {"empty stream", "", {}, 0},
        {"three of four header rows", "id\nint\nId\n", {}, 0},
        {"only the header block", "id\nint\nId\n#tmpl", {}, 1},
        {"blank lines inside the header block do not count", "id\n\nint\n\r\nId\n", {}, 0},
        {"header block then data", Header + "1,a,10,\"2,3\",\n2,b,20,,x\n", {"1 a 10 [2,3] ", "2 b 20 [] x"}, 1},
        {"comment rows by the define-field cell",
         Header + "1,a,1,,#\n2,b,2,,#note\n3,c,3,, #\n4,d,4,,a#\n",
         {"3 c 3 []  #", "4 d 4 [] a#"},
         1},
        {"blank lines between data rows", Header + "\n1,a,1,,\n\n\r\n2,b,2,,\n\n", {"1 a 1 [] ", "2 b 2 [] "}, 1},
        {"a short row keeps the constructor's values", Header + "5,e\n", {"5 e -1 [] "}, 1},
        {"blanks and quotes reach the conversion",
         Header + "6,\" x, y \",1,,\n7, z ,1,,\n",
         {"6  x, y  1 [] ", "7  z  1 [] "},
         1},
        {"unmapped columns are ignored, the right-hand scalar and both lists stay",
         "name,nothing,name,drops,drops\nh\nh\nh\nfirst,?,second,1;2,3\n",
         {"0 second -1 [1,2,3] "},
         1},
        {"without a define-field column no row is a comment",
         "id,name\nh\nh\nh\n1,#a\n#,b\n",
         {"1 #a -1 [] ", "0 b -1 [] "},
         1},
        {"a define-field name with blanks is not the define field", "id, #tmpl\nh\nh\nh\n1,#\n", {"1  -1 [] "}, 1},
        {"a header count of one", "id\n1\n2\n", {"1  -1 [] ", "2  -1 [] "}, 1, 1},
        {"a header count of zero", "id\n1\n", {"1  -1 [] "}, 1, 0},
        {"a negative header count", "id\n1\n", {"1  -1 [] "}, 1, -3},
        {"a longer header block", "id\n1\n2\n3\n4\n5\n6\n", {"5  -1 [] ", "6  -1 [] "}, 1, 5},
        {"a byte-order mark", "\xEF\xBB\xBFid,name\nh\nh\nh\n1,a", {"1 a -1 [] "}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is read during the load, so it has to be in place before LoadCSV runs.
        Table::Config::CsvHeaderCount = c.headerCount;
        auto table = Core::New<ItemTable>();
        auto stream = Utf8Stream(c.text);
        table->LoadCSV(stream);
        EXPECT_EQ(Rows(*table), c.rows);
        EXPECT_EQ(table->Count(), static_cast<std::int32_t>(c.rows.size()));
        EXPECT_EQ(table->loaded, c.hook);
        EXPECT_TRUE(stream->IsClosed());
    }
}

TEST_F(TableCsv, DefineFieldAndDelimiterComeFromTheSettingsOfTheLoad) {
    // Row 1 has # in the column now called kind and is dropped as a comment. Row 2 stays, and its
    // x goes nowhere because the record has no such field.
    Table::Config::CsvDefineField = u"kind";
    auto table = Core::New<ItemTable>();
    table->LoadCSV(Utf8Stream("id,kind\nh\nh\nh\n1,#\n2,x\n"));
    EXPECT_EQ(Rows(*table), (std::vector<std::string>{"2  -1 [] "}));

    // The German list separator is the semicolon, so a comma no longer ends a cell: "a,b" stays
    // one name, and "2,3" arrives as one cell that the list conversion splits.
    CultureScope german(u"de-DE");
    table->LoadCSV(Utf8Stream("id;name;drops\nh\nh\nh\n1;a,b;2,3\n"));
    EXPECT_EQ(Rows(*table), (std::vector<std::string>{"1 a,b -1 [2,3] "}));
}

TEST_F(TableCsv, AFailedLoadKeepsTheRecordsBeforeItClosesTheStreamAndRunsNoHook) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"a row longer than the column-name row", "id,name\nh\nh\nh\n1,a\n2,b,extra\n3,c\n", {"1 a -1 [] "}},
        {"an empty column name", "id,,name\nh\nh\nh\n1,a\n", {}},
        {"malformed quoting", "id,name\nh\nh\nh\n1,a\n2,\"b\"c\n", {"1 a -1 [] "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = Core::New<ItemTable>();
        // Leaves rows 7 and 8 and a hook count of 1, so the checks below can show that the failing
        // load removed the old rows and did not run the hook again.
        table->LoadCSV(Utf8Stream("id\nh\nh\nh\n7\n8"));
        auto stream = Utf8Stream(c.text);
        // An empty column name fails before the first data row. The other two cases fail at their
        // second data row and keep the first.
        EXPECT_THROW(table->LoadCSV(stream), Core::Exception);
        EXPECT_EQ(Rows(*table), c.rows);
        EXPECT_EQ(table->loaded, 1);
        EXPECT_TRUE(stream->IsClosed());
    }

    auto table = Core::New<ItemTable>();
    table->LoadCSV(Utf8Stream("id\nh\nh\nh\n7"));
    // Clearing comes before the null check here as well, so the earlier row is gone.
    EXPECT_THROW(table->LoadCSV(nullptr), Core::ArgumentNullException);
    EXPECT_EQ(table->Count(), 0);

    // A throwing hook passes its exception on to the caller, but the row it follows stays in the
    // table and the stream is still closed.
    table->failOnLoaded = true;
    auto stream = Utf8Stream("id\nh\nh\nh\n7");
    EXPECT_THROW(table->LoadCSV(stream), Core::InvalidOperationException);
    EXPECT_TRUE(stream->IsClosed());
    EXPECT_EQ(table->Count(), 1);
}

class Unmakeable : public Tolvane::Data::Record {
    TOLVANE_CLASS(Unmakeable)

public:
    // Declaring this constructor keeps the compiler from supplying one without parameters, which
    // the loader needs to make a record.
    explicit Unmakeable(std::int32_t value) : id(value) {}
    std::int32_t id;
};
void Unmakeable::Describe(Core::TypeBuilder<Unmakeable>& t) {
    t.Base<Tolvane::Data::Record>().Field("id", &Unmakeable::id);
}

class UnmakeableTable : public Tolvane::Data::Table<Unmakeable> {};

TEST_F(TableCsv, ARecordTypeWithoutAPublicParameterlessConstructorCannotBeLoaded) {
    auto table = Core::New<UnmakeableTable>();
    // A header block without data succeeds, because the constructor is first needed when there is
    // a row to fill.
    table->LoadCSV(Utf8Stream("id\nh\nh\nh\n"));
    EXPECT_THROW(table->LoadCSV(Utf8Stream("id\nh\nh\nh\n1")), Core::MissingMethodException);
}

TEST_F(TableCsv, TheTableShowsItsRecordsAndItsRecordType) {
    auto table = Core::New<ItemTable>();
    // Taken before the load on purpose: the list is refilled in place, so a reference obtained
    // earlier sees the new records.
    const auto raw = table->RawData();
    table->LoadCSV(Utf8Stream("id,name\nh\nh\nh\n1,a\n2,b"));
    EXPECT_EQ(raw->Count(), 2) << "the raw data is the table's own list";
    // The record handed out is the one stored in the list, not a copy, so a change made through it
    // would show in the table.
    EXPECT_EQ(table->GetRecordAt(1).AsRef<ItemRecord>(), raw->ItemAt(1));
    EXPECT_THROW(table->GetRecordAt(2), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(table->GetRecordAt(-1), Core::ArgumentOutOfRangeException);

    auto stream = Utf8Stream("");
    // Saving as CSV is refused without closing the stream or touching the records.
    EXPECT_THROW(table->SaveCSV(stream), Core::NotImplementedException);
    EXPECT_FALSE(stream->IsClosed());
    EXPECT_EQ(table->Count(), 2);

    EXPECT_EQ(table->GetName(), u"ItemRecord");
    EXPECT_EQ(table->GetRecordType(), Core::TypeOf<ItemRecord>());
    EXPECT_FALSE(table->HasNestRecord());
    // The answer depends on the record type and not on the rows, so a new, empty table can give
    // it.
    class NestTable : public Tolvane::Data::Table<DataFixtures::SerializeRecord> {};
    EXPECT_TRUE(Core::New<NestTable>()->HasNestRecord());

    // Clear empties the shared list instead of putting a new one in its place, so the earlier
    // reference follows this too.
    table->Clear();
    EXPECT_EQ(raw->Count(), 0);
}

}  // namespace
