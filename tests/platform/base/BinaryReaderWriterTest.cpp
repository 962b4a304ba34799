/*
 * Pins the binary format byte by byte and checks how reader and writer fail. Written runs a write
 * against a memory stream and returns the bytes, while Reading wraps given bytes in a reader and
 * reports how far it has advanced. The stream position matters as much as the value, because it
 * shows that the reader takes no more bytes than a value needs. The last test covers who closes
 * the underlying stream.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FileStream.h"
#include "platform/base/MemoryStream.h"

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::MemoryStream;
using Core::String;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The array is taken while the writer is still alive, so the bytes must reach the stream without
// the writer being closed first. An exception from the callback passes through to the caller.
Bytes Written(const std::function<void(BinaryWriter&)>& write) {
    const auto stream = Core::New<MemoryStream>();
    BinaryWriter writer(stream, Core::New<Core::UTF8Encoding>(false), true);
    write(writer);
    return stream->ToArray();
}

struct Reading {
    // Must stay declared before the reader: members are initialised in declaration order, and the
    // reader is built from this stream.
    Core::Ref<MemoryStream> stream;
    BinaryReader reader;
    explicit Reading(const Bytes& bytes)
        : stream(Core::New<MemoryStream>(bytes)), reader(stream, Core::New<Core::UTF8Encoding>(false), true) {}
    // Counts the bytes taken from the stream, so any reading ahead by the reader would show here.
    std::int64_t Consumed() { return stream->Position(); }
};

}  // namespace

TEST(BinaryReaderWriter, ValuesHaveTheirExactBytesAndReadBack) {
    struct Case {
        const char* name;
        std::function<void(BinaryWriter&)> write;
        Bytes bytes;
        std::function<void(BinaryReader&)> readBack;
    };
    // Multi-byte numbers are little-endian, so 258 (0x0102) becomes 02 01. A 7-bit int stores the
    // low seven bits first and sets the top bit while more follow: 300 is 2 * 128 + 44, giving
    // 0x2C | 0x80 = 0xAC, then 0x02. For -1 the 32 set bits split into four groups of seven and a
    // last group of four, hence 0x0F at the end.
    const Case cases[] = {
        {"bool true", [](auto& w) { w.Write(true); }, {0x01}, [](auto& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        {"bool false", [](auto& w) { w.Write(false); }, {0x00}, [](auto& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        {"char A", [](auto& w) { w.Write(u'A'); }, {0x41}, [](auto& r) { EXPECT_EQ(r.ReadChar(), u'A'); }},
        {"char e-acute",
         [](auto& w) { w.Write(u'\u00E9'); },
         {0xC3, 0xA9},
         [](auto& r) { EXPECT_EQ(r.ReadChar(), u'\u00E9'); }},
        {"char euro",
         [](auto& w) { w.Write(u'\u20AC'); },
         {0xE2, 0x82, 0xAC},
         [](auto& r) { EXPECT_EQ(r.ReadChar(), u'\u20AC'); }},
        {"uint8", [](auto& w) { w.Write(std::uint8_t{0xFE}); }, {0xFE}, [](auto& r) { EXPECT_EQ(r.ReadByte(), 0xFE); }},
        {"int8", [](auto& w) { w.Write(std::int8_t{-2}); }, {0xFE}, [](auto& r) { EXPECT_EQ(r.ReadSByte(), -2); }},
        {"int16",
         [](auto& w) { w.Write(std::int16_t{-2}); },
         {0xFE, 0xFF},
         [](auto& r) { EXPECT_EQ(r.ReadInt16(), -2); }},
        {"uint16",
         [](auto& w) { w.Write(std::uint16_t{258}); },
         {0x02, 0x01},
         [](auto& r) { EXPECT_EQ(r.ReadUInt16(), 258); }},
        {"int32",
         [](auto& w) { w.Write(std::int32_t{-2}); },
         {0xFE, 0xFF, 0xFF, 0xFF},
         [](auto& r) { EXPECT_EQ(r.ReadInt32(), -2); }},
        {"uint32",
         [](auto& w) { w.Write(std::uint32_t{0x01020304}); },
         {0x04, 0x03, 0x02, 0x01},
         [](auto& r) { EXPECT_EQ(r.ReadUInt32(), 0x01020304u); }},
        {"int64",
         [](auto& w) { w.Write(std::int64_t{1}); },
         {0x01, 0, 0, 0, 0, 0, 0, 0},
         [](auto& r) { EXPECT_EQ(r.ReadInt64(), 1); }},
        {"uint64",
         [](auto& w) { w.Write(std::uint64_t{0x8000000000000001}); },
         {0x01, 0, 0, 0, 0, 0, 0, 0x80},
         [](auto& r) { EXPECT_EQ(r.ReadUInt64(), 0x8000000000000001u); }},
        {"float32",
         [](auto& w) { w.Write(1.0f); },
         {0x00, 0x00, 0x80, 0x3F},
         [](auto& r) { EXPECT_EQ(r.ReadSingle(), 1.0f); }},
        {"float64",
         [](auto& w) { w.Write(1.0); },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         [](auto& r) { EXPECT_EQ(r.ReadDouble(), 1.0); }},
        {"float64 NaN bits",
         [](auto& w) { w.Write(std::nan("")); },
         {0, 0, 0, 0, 0, 0, 0xF8, 0x7F},
         [](auto& r) { EXPECT_TRUE(std::isnan(r.ReadDouble())); }},
        {"string abc",
         [](auto& w) { w.Write(String(u"abc")); },
         {0x03, 0x61, 0x62, 0x63},
         [](auto& r) { EXPECT_EQ(r.ReadString(), u"abc"); }},
        {"empty string",
         [](auto& w) { w.Write(String(u"")); },
         {0x00},
         [](auto& r) { EXPECT_EQ(r.ReadString(), u""); }},
        {"string counts bytes",
         [](auto& w) { w.Write(String(u"\u00E9")); },
         {0x02, 0xC3, 0xA9},
         [](auto& r) { EXPECT_EQ(r.ReadString(), u"\u00E9"); }},
        {"7-bit int 300",
         [](auto& w) { w.Write7BitEncodedInt(300); },
         {0xAC, 0x02},
         [](auto& r) { EXPECT_EQ(r.Read7BitEncodedInt(), 300); }},
        {"7-bit int -1",
         [](auto& w) { w.Write7BitEncodedInt(-1); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](auto& r) { EXPECT_EQ(r.Read7BitEncodedInt(), -1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.bytes);
        // Reads the expected bytes, not the written ones, so matching mistakes in writer and
        // reader cannot cancel out.
        Reading in(c.bytes);
        c.readBack(in.reader);
        EXPECT_EQ(in.Consumed(), static_cast<std::int64_t>(c.bytes.size()));
    }
}

TEST(BinaryReaderWriter, LongStringsCarryAMultiByteCount) {
    for (const int length : {200, 5000}) {
        // The last character takes two bytes in UTF-8, so the byte count is length + 1. For 200
        // that is 201, stored as C9 01; for 5000 it is 5001, stored as 89 27.
        const String text = String(u'x', static_cast<std::size_t>(length - 1)) + u"\u00E9";
        const Bytes bytes = Written([&](auto& w) { w.Write(text); });
        // A separate reader decodes just the prefix, so its position gives the prefix size: 2 +
        // 201 = 203 bytes in total for length 200.
        Reading count(bytes);
        EXPECT_EQ(count.reader.Read7BitEncodedInt(), length + 1);
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(count.Consumed() + length + 1));
        Reading in(bytes);
        EXPECT_EQ(in.reader.ReadString(), text);
        EXPECT_EQ(in.Consumed(), static_cast<std::int64_t>(bytes.size()));
    }
}

TEST(BinaryReaderWriter, WritesThatCannotBeEncodedFailBeforeAnyByte) {
    EXPECT_THROW(Written([](auto& w) { w.Write(String()); }), Core::ArgumentNullException);
    // Half of a surrogate pair has no encoding of its own, so a single char write refuses it.
    EXPECT_THROW(Written([](auto& w) { w.Write(char16_t{0xD83D}); }), Core::ArgumentException);
    // Written returns nothing when its callback throws, so this stream is kept at hand to prove
    // that the failed writes left it empty.
    const auto stream = Core::New<MemoryStream>();
    BinaryWriter writer(stream);
    EXPECT_THROW(writer.Write(char16_t{0xDE00}), Core::ArgumentException);
    EXPECT_THROW(writer.Write(String()), Core::ArgumentNullException);
    EXPECT_EQ(stream->Length(), 0);
    // A string with an unpaired surrogate is still text: the surrogate becomes U+FFFD.
    EXPECT_EQ(Written([](auto& w) { w.Write(String(std::u16string(1, char16_t{0xD83D}))); }),
              (Bytes{0x03, 0xEF, 0xBF, 0xBD}));
}

TEST(BinaryReaderWriter, BadInputFailsWithTheKindOfItsFault) {
    // Expects the read to run out of data, with a fresh reader for each call.
    const auto endOfStream = [](const std::function<void(BinaryReader&)>& read, const Bytes& bytes) {
        Reading in(bytes);
        EXPECT_THROW(read(in.reader), Core::EndOfStreamException);
    };
    endOfStream([](auto& r) { r.ReadByte(); }, {});
    endOfStream([](auto& r) { r.ReadInt16(); }, {0x01});
    endOfStream([](auto& r) { r.ReadInt32(); }, {0x01, 0x02, 0x03});
    endOfStream([](auto& r) { r.ReadUInt64(); }, {1, 2, 3, 4, 5, 6, 7});
    endOfStream([](auto& r) { r.ReadDouble(); }, {1, 2, 3, 4});
    // The lead byte 0xE2 announces three bytes, but only two are there.
    endOfStream([](auto& r) { r.ReadChar(); }, {0xE2, 0x82});
    endOfStream([](auto& r) { r.ReadString(); }, {0x05, 'a', 'b'});
    // The top bit promises another count byte that never comes, so the failure happens inside the
    // prefix.
    endOfStream([](auto& r) { r.ReadString(); }, {0x80});
    // A count near 2^31 with three bytes behind it fails at the end of the data, not at allocation.
    endOfStream([](auto& r) { r.ReadString(); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'});

    // The five count bytes decode to -1. Position 5 shows that the count was consumed and the text
    // behind it left alone.
    Reading negative({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'});
    EXPECT_THROW(negative.reader.ReadString(), Core::IOException);
    EXPECT_EQ(negative.Consumed(), 5);

    // Four bytes supply 28 bits, so a fifth may add only four more and must not ask for a sixth.
    // 0xFF breaks both limits and is refused at once, leaving the 0x01 unread.
    Reading overlong({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    try {
        overlong.reader.ReadString();
        ADD_FAILURE() << "no failure";
    } catch (const Core::FormatException& e) {
        EXPECT_EQ(e.Message(), u"Format_Bad7BitInt32");
    }
    EXPECT_EQ(overlong.Consumed(), 5);
}

TEST(BinaryReaderWriter, CharsReadTheBytesTheirLeadAnnounces) {
    struct Case {
        Bytes bytes;
        char16_t expected;
        std::int64_t consumed;
    };
    // The first byte decides how many are taken. 0x80 and 0xFF cannot start a character and cost
    // one byte, while 0xC3 announces two and so uses up the 0x41 even though the pair is
    // malformed. The trailing 0x41 in the last case must stay unread.
    const Case cases[] = {
        {{0x80, 0x41}, u'\uFFFD', 1},
        {{0xFF, 0x41}, u'\uFFFD', 1},
        {{0xC3, 0x41}, u'\uFFFD', 2},
        {{0xE2, 0x82, 0xAC, 0x41}, u'\u20AC', 3},
    };
    for (const auto& c : cases) {
        Reading in(c.bytes);
        EXPECT_EQ(in.reader.ReadChar(), c.expected);
        EXPECT_EQ(in.Consumed(), c.consumed);
    }
    // These four bytes encode U+1F600, which needs two UTF-16 units and cannot be returned as one
    // char16_t.
    Reading beyond({0xF0, 0x9F, 0x98, 0x80});
    EXPECT_THROW(beyond.reader.ReadChar(), Core::FormatException);

    // The same character as a little-endian surrogate pair, D83D DE00, followed by the euro sign
    // 20AC. The failed read consumes the whole pair, so the next read starts cleanly at the euro
    // sign.
    const auto stream = Core::New<MemoryStream>(Bytes{0x3D, 0xD8, 0x00, 0xDE, 0xAC, 0x20});
    BinaryReader utf16(stream, Core::Encoding::Unicode());
    EXPECT_THROW(utf16.ReadChar(), Core::FormatException);
    EXPECT_EQ(utf16.ReadChar(), u'\u20AC');
}

TEST(BinaryReaderWriter, LeaveOpenAndRelease) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("binary-rw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "out.bin";
    const auto file = Core::New<Core::FileStream>(path, Core::FileMode::Create);
    {
        BinaryWriter writer(file, Core::Encoding::UTF8(), true);
        writer.Write(std::int32_t{7});
    }
    // Releasing the writer flushed the file stream's buffer, and left it open.
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
    EXPECT_FALSE(file->IsClosed());
    {
        // Without the leave-open argument the writer owns the closing of the stream. Its byte
        // lands after the earlier four because the same file stream carries on from its position.
        BinaryWriter writer(file);
        writer.Write(std::uint8_t{1});
    }
    EXPECT_TRUE(file->IsClosed());
    EXPECT_EQ(std::filesystem::file_size(path), 5u);
    std::filesystem::remove_all(dir);

    const auto stream = Core::New<MemoryStream>(Bytes{1, 2});
    BinaryReader reader(stream, Core::Encoding::UTF8(), true);
    // Closing disposes the reader itself even when the stream stays open.
    reader.Close();
    EXPECT_THROW(reader.ReadByte(), Core::ObjectDisposedException);
    EXPECT_FALSE(stream->IsClosed());
    BinaryReader(stream).Close();
    EXPECT_TRUE(stream->IsClosed());

    BinaryWriter closedWriter(Core::New<MemoryStream>());
    closedWriter.Close();
    EXPECT_THROW(closedWriter.Write(true), Core::ObjectDisposedException);
    EXPECT_THROW(BinaryWriter{nullptr}, Core::ArgumentNullException);
    // The stream was closed just above, and neither type accepts a closed one. The braces matter:
    // with parentheses the statement would declare a new variable called stream instead of using
    // this one.
    EXPECT_THROW(BinaryReader{stream}, Core::ArgumentException);
    EXPECT_THROW(BinaryWriter{stream}, Core::ArgumentException);
}
