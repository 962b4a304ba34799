/*
 * Checks how StreamReader turns bytes into text: detection of byte order marks, reads by line,
 * block and remainder, ownership of the stream, and refused arguments. The input is encoded in
 * memory and wrapped by StreamOf, often with a tiny buffer so that marks, characters and line ends
 * fall across refills. One test sends the same calls through StreamReader and through UnitReader,
 * which relies on the base class for everything beyond single units, so both must keep the same
 * contract.
 */
#include "platform/base/StreamReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"

using Core::Encoding;
using Core::MemoryStream;
using Core::StreamReader;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The first argument is a copy that is extended and returned, so the caller's bytes stay
// unchanged.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Core::Ref<MemoryStream> StreamOf(const Bytes& bytes) { return Core::New<MemoryStream>(bytes); }

// The first four characters take 1, 2, 3 and 4 bytes in UTF-8, and the fourth is a surrogate pair
// in UTF-16.
const std::u16string Text = u"Aé€😀\r\n第二行";

}  // namespace

TEST(StreamReader, DetectsEachByteOrderMarkAndSwitchesToItsEncoding) {
    struct Case {
        Core::Ref<Encoding> encoding;
        std::string_view name;
    };
    const Case cases[] = {
        {Encoding::UTF8(), "utf-8"},
        {Encoding::Unicode(), "utf-16"},
        {Encoding::BigEndianUnicode(), "utf-16BE"},
        {Encoding::UTF32(), "utf-32"},
        {Encoding::BigEndianUTF32(), "utf-32BE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes mark(c.encoding->Preamble().begin(), c.encoding->Preamble().end());
        // Sizes 1 and 3 are smaller than a UTF-32 mark of four bytes. The little-endian one, FF FE
        // 00 00, also begins with the UTF-16 mark FF FE, so two bytes are not enough to decide.
        for (const std::size_t bufferSize : {1u, 3u, 1024u}) {
            // The reader starts out with UTF-8, so the other encodings can be found just through
            // their marks.
            StreamReader reader(StreamOf(Concat(mark, c.encoding->GetBytes(Text))), Core::New<Core::UTF8Encoding>(true),
                                true, bufferSize);
            EXPECT_EQ(reader.ReadToEnd().View(), Text);
            EXPECT_EQ(reader.CurrentEncoding()->WebName(), c.name);
        }
    }
}

TEST(StreamReader, SameTextWithAndWithoutUtf8Mark) {
    const Bytes plain = Encoding::UTF8()->GetBytes(Text);
    for (const Bytes& bytes : {plain, Concat({0xEF, 0xBB, 0xBF}, plain)}) {
        StreamReader reader(StreamOf(bytes), Encoding::UTF8(), true, 2);
        EXPECT_EQ(reader.ReadLine().View(), u"Aé€😀");
        EXPECT_FALSE(reader.EndOfStream());
        EXPECT_EQ(reader.ReadLine().View(), u"第二行");
        EXPECT_TRUE(reader.EndOfStream());
        // A null line means the end of the text, which keeps it distinct from an empty line.
        EXPECT_TRUE(reader.ReadLine().IsNull());
    }
    // The given encoding's own preamble is skipped even without detection; other marks are then text.
    StreamReader undetected(StreamOf(Concat({0xEF, 0xBB, 0xBF}, plain)), Encoding::UTF8(), false);
    EXPECT_EQ(undetected.ReadToEnd().View(), Text);
    // FF and FE cannot occur in UTF-8, so each becomes U+FFFD, followed by the letter A and a zero
    // unit. The expected zero is appended separately because a string built from a literal pointer
    // stops at the first zero.
    StreamReader utf16AsUtf8(StreamOf({0xFF, 0xFE, 0x41, 0x00}), Encoding::UTF8(), false);
    EXPECT_EQ(utf16AsUtf8.ReadToEnd().View(), std::u16string(u"\uFFFD\uFFFDA") + u'\0');
}

// The base reader's own line, block and rest-of-text reads, over a text held in memory.
class UnitReader final : public Core::TextReader {
public:
    explicit UnitReader(std::u16string text) : _text(std::move(text)) {}
    // Units widen to 0 through 65535, so -1 cannot be mistaken for text.
    int Peek() override { return _next < _text.size() ? _text[_next] : -1; }
    // This override hides the inherited Read overloads, and the using declaration brings the block
    // read back.
    int Read() override { return _next < _text.size() ? _text[_next++] : -1; }
    using TextReader::Read;
    void Close() override {}

private:
    std::u16string _text;
    std::size_t _next = 0;
};

TEST(StreamReader, ReadsLinesBlocksAndTheRestLikeAnyTextReader) {
    const std::u16string text = u"a\r\rb\nc\r\n\nlast\r\nend";
    std::vector<Core::Ref<Core::TextReader>> readers = {
        Core::New<StreamReader>(StreamOf(Encoding::UTF8()->GetBytes(text)), Encoding::UTF8(), true, 1),
        Core::New<StreamReader>(StreamOf(Encoding::UTF8()->GetBytes(text))),
        Core::New<UnitReader>(text),
    };
    for (const auto& reader : readers) {
        EXPECT_EQ(reader->Peek(), u'a');
        EXPECT_EQ(reader->Read(), u'a');
        // With the a consumed, each lone \r ends an empty line, \n ends b, \r\n counts as one end
        // after c, and the next \n gives another empty line.
        for (const std::u16string_view line : {u"", u"", u"b", u"c", u""}) {
            EXPECT_EQ(reader->ReadLine().View(), line);
        }
        char16_t block[3] = {};
        // The block read stops inside a line, so the following ReadLine returns just the remaining
        // t.
        EXPECT_EQ(reader->Read(block), 3u);
        EXPECT_EQ(std::u16string_view(block, 3), u"las");
        EXPECT_EQ(reader->ReadLine().View(), u"t");
        EXPECT_EQ(reader->ReadToEnd().View(), u"end");
        EXPECT_TRUE(reader->ReadLine().IsNull());
        EXPECT_EQ(reader->Read(), -1);
        // At the end a block read reports 0 units, whereas a single read reports -1.
        EXPECT_EQ(reader->Read(block), 0u);
        EXPECT_TRUE(reader->ReadToEnd().empty());
    }
}

TEST(StreamReader, OwnsItsStreamUnlessLeftOpen) {
    const auto owned = StreamOf({'x'});
    {
        StreamReader reader(owned);
        EXPECT_EQ(reader.Read(), 'x');
    }
    // Leaving the scope is enough to close the stream, without a call to Close.
    EXPECT_TRUE(owned->IsClosed());

    const auto closedByClose = StreamOf({'x'});
    StreamReader reader(closedByClose);
    reader.Close();
    EXPECT_TRUE(closedByClose->IsClosed());
    EXPECT_TRUE(reader.BaseStream() == nullptr);
    EXPECT_THROW(reader.Read(), Core::ObjectDisposedException);
    // A second Close must be harmless.
    reader.Close();

    const auto kept = StreamOf({'x'});
    // The last argument asks the reader to leave the stream open.
    StreamReader(kept, Encoding::UTF8(), true, 16, true).Close();
    EXPECT_FALSE(kept->IsClosed());
}

TEST(StreamReader, RefusesAbsentOrUnreadableStreams) {
    EXPECT_THROW(StreamReader(nullptr), Core::ArgumentNullException);
    const auto closed = StreamOf({});
    closed->Close();
    // The braces are needed: with parentheses the statement would declare a new variable named
    // closed.
    EXPECT_THROW(StreamReader{closed}, Core::ArgumentException);
    EXPECT_THROW(StreamReader(StreamOf({}), nullptr), Core::ArgumentNullException);
    EXPECT_THROW(StreamReader(StreamOf({}), Encoding::UTF8(), true, 0), Core::ArgumentOutOfRangeException);
}
