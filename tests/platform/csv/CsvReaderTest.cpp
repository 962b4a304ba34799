/*
 * Runs the CSV reader over texts served in blocks of chosen sizes, so that a cell, a doubled quote
 * or a line break can be split between two reads. A table of texts and expected rows goes through
 * one helper that drains the reader; further tests cover error positions, row numbers, long cells,
 * bulk text and ownership of the text reader. The reader works as a cursor: Read moves to the next
 * row or returns false at the end, and cells are then asked for by index within the current row.
 */
#include "platform/csv/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/StreamReader.h"
#include "tests/support/BlockTextReader.h"

namespace {

using Rows = std::vector<std::vector<std::u16string>>;

using TestSupport::BlockTextReader;

// Copies the cells of a row into strings of its own before the next Read, so the result does not
// depend on views into the reader.
Rows ReadAll(Csv::CsvReader& csv) {
    Rows rows;
    while (csv.Read()) {
        auto& row = rows.emplace_back();
        for (std::int32_t i = 0; i < csv.FieldCount(); ++i)
            row.emplace_back(csv.FieldView(i));
    }
    return rows;
}

struct RowCase {
    const char* name;
    std::u16string text;
    Rows rows;
    char16_t delimiter = u',';
};

// LF, CRLF and a lone CR each end a row, and a line without characters gives no row, while a
// quoted empty cell does. A delimiter opens another cell even at the end of a line: a,,b, gives
// four cells, the second and the last of them empty.
const RowCase RowCases[] = {
    {"empty text", u"", {}},
    {"one cell", u"a", {{u"a"}}},
    {"lf rows", u"a,b\nc,d\n", {{u"a", u"b"}, {u"c", u"d"}}},
    {"crlf and a lone cr", u"a,b\r\nc\rd\r\n", {{u"a", u"b"}, {u"c"}, {u"d"}}},
    {"empty lines are no rows", u"\n\r\n\ra\n\n\nb", {{u"a"}, {u"b"}}},
    {"empty cells and a trailing delimiter", u",\na,,b,\n", {{u"", u""}, {u"a", u"", u"b", u""}}},
    {"blanks are kept", u" a , b \n \n", {{u" a ", u" b "}, {u" "}}},
    {"quoted delimiter, quotes and line breaks",
     u"\"a,b\",\"say \"\"hi\"\"\"\n\"x\r\ny\"\n",
     {{u"a,b", u"say \"hi\""}, {u"x\r\ny"}}},
    {"an empty quoted cell is a row", u"\"\"\n\"\",\"\"", {{u""}, {u"", u""}}},
    {"quoted cell at the end of the text", u"a,\"b\"", {{u"a", u"b"}}},
    {"hash has no meaning", u"#tmpl,#x\n#,", {{u"#tmpl", u"#x"}, {u"#", u""}}},
    {"the delimiter is configured", u"a;b,c\n\"x;y\";z", {{u"a", u"b,c"}, {u"x;y", u"z"}}, u';'},
    {"non-ascii text and delimiter",
     u"木剑\u3001剑\n\"a\u3001\"\u3001b",
     {{u"木剑", u"剑"}, {u"a\u3001", u"b"}},
     u'\u3001'},
};

TEST(CsvReader, CutsRowsAndCellsAtEveryBlockBoundary) {
    for (const RowCase& c : RowCases) {
        // Blocks of one character separate CR from LF and the two halves of a doubled quote; the
        // largest size exceeds the length of each text, so nothing is split.
        for (std::size_t chunk : {1, 2, 3, 7, 1 << 20}) {
            SCOPED_TRACE(testing::Message() << c.name << ", blocks of " << chunk);
            Csv::CsvReader csv(Core::New<BlockTextReader>(c.text, chunk), {c.delimiter});
            EXPECT_EQ(ReadAll(csv), c.rows);
        }
    }
}

TEST(CsvReader, MalformedQuotingNamesRowAndColumn) {
    // Rows and columns count from 1, and rows count as delivered, not as lines: in the second text
    // the empty line is skipped, so the cell on the third line is in row 2. The third text fails
    // in row 1 because its line break belongs to the open cell.
    const struct {
        std::u16string text;
        const char* message;
    } cases[] = {
        {u"a\nb,c\"d", "row 2, column 2: a double quote inside an unquoted cell"},
        {u"a\n\n\"x\"y", "row 2, column 1: text after the closing quote of a cell"},
        {u"a,b,\"open\nstill open", "row 1, column 3: a quoted cell that is not closed"},
    };
    for (const auto& c : cases) {
        for (std::size_t chunk : {1, 1 << 20}) {
            Csv::CsvReader csv(Core::New<BlockTextReader>(c.text, chunk));
            try {
                // Good rows may come before the bad one, so reading goes on until the exception.
                while (csv.Read()) {
                }
                ADD_FAILURE() << c.message;
            } catch (const Core::FormatException& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

TEST(CsvReader, RowsLongerThanItsBufferAndRowNumbers) {
    // The first row has 80,003 characters: two cells of 40,000, one delimiter and two quotes.
    const std::u16string longCell(40000, u'x');
    std::u16string text = longCell + u",\"" + longCell + u"\"\n\nz";
    Csv::CsvReader csv(Core::New<BlockTextReader>(text, 1 << 20));
    ASSERT_TRUE(csv.Read());
    EXPECT_EQ(csv.Row(), 1);
    ASSERT_EQ(csv.FieldCount(), 2);
    EXPECT_EQ(csv.FieldView(0), longCell);
    EXPECT_EQ(csv.GetField(1), Core::String(longCell));
    // The empty line in between is not counted, so z is row 2.
    ASSERT_TRUE(csv.Read());
    EXPECT_EQ(csv.Row(), 2);
    EXPECT_EQ(csv.GetField(0), u"z");
    EXPECT_THROW(csv.FieldView(1), Core::ArgumentOutOfRangeException);
    EXPECT_FALSE(csv.Read());
    // The failed Read also drops the last row, leaving no cells to ask for.
    EXPECT_EQ(csv.FieldCount(), 0);
}

TEST(CsvReader, ManyRowsKeepTheirCellsWhereTheReadsOfTheTextEnd) {
    // Rows of varying length, each with a quoted cell holding doubled quotes, a delimiter and a line
    // break, so that the ends of the reads fall at every place of a row, quoted cells included.
    std::u16string text;
    Rows expected;
    for (int i = 0; i < 4000; ++i) {
        // The word has 0 to 36 characters and the number 1 to 10, so the row length keeps shifting
        // against the block size.
        const std::u16string word(static_cast<std::size_t>(i % 37), u'a' + static_cast<char16_t>(i % 26));
        const std::u16string number(std::u16string_view(u"0123456789").substr(0, 1 + i % 10));
        // For i = 1 the row is 01,"b"", then a line feed, then ""b",b. Its middle cell reads b",
        // then the line feed, then "b, since each doubled quote stands for one.
        text += number + u",\"" + word + u"\"\",\n\"\"" + word + u"\"," + word + (i % 3 == 0 ? u"\r\n" : u"\n");
        expected.push_back({number, word + u"\",\n\"" + word, word});
    }
    for (std::size_t chunk : {1, 7, 1 << 20}) {
        SCOPED_TRACE(chunk);
        Csv::CsvReader csv(Core::New<BlockTextReader>(text, chunk));
        EXPECT_EQ(ReadAll(csv), expected);
    }
}

TEST(CsvReader, OwnsItsTextReader) {
    auto bytes = std::vector<std::uint8_t>{'a', ',', 'b'};
    auto stream = Core::New<Core::MemoryStream>(bytes);
    {
        Csv::CsvReader csv(Core::New<Core::StreamReader>(stream));
        ASSERT_TRUE(csv.Read());
        csv.Close();
        EXPECT_TRUE(stream->IsClosed());
        // Reading after Close throws instead of returning false, which keeps a closed reader
        // distinct from the end of the text.
        EXPECT_THROW(csv.Read(), Core::ObjectDisposedException);
        // A repeated Close must do no harm; the destructor also runs after it at the end of this
        // block.
        csv.Close();
    }
    // The test keeps its own reference, so closed becomes true through the destructor of the CSV
    // reader and not because the text reader was released.
    auto reader = Core::New<BlockTextReader>(u"a", 1);
    { Csv::CsvReader dropped(reader); }
    EXPECT_TRUE(reader->closed);

    EXPECT_THROW(Csv::CsvReader(nullptr), Core::ArgumentNullException);
    // These characters already have a meaning in the format, so the constructor refuses them as
    // delimiters before reading.
    for (char16_t bad : {u'"', u'\r', u'\n'}) {
        EXPECT_THROW(Csv::CsvReader(Core::New<BlockTextReader>(u"", 1), {bad}), Core::ArgumentException);
    }
}

}  // namespace
