/*
 * Checks a variable-length encoding of 32-bit integers: seven bits a byte, lowest group first,
 * with the high bit set when another byte follows. Values go through memory and file streams,
 * their raw bytes are compared, and the readers must give them back and stop at the right
 * position. Signed and unsigned calls share one byte form, so a negative number takes five bytes.
 * Malformed, truncated, absent and closed inputs each end in their own exception type.
 */
#include "tolvane/BinaryRWUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/FileStream.h"
#include "platform/base/MemoryStream.h"

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::MemoryStream;
using Tolvane::BinaryRWUtils;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The last argument keeps the stream open when the reader goes away, so it stays the caller's to
// rewind and query.
Core::Ref<BinaryReader> ReaderOf(const Core::Ref<MemoryStream>& stream) {
    return Core::New<BinaryReader>(stream, Core::Encoding::UTF8(), true);
}

}  // namespace

TEST(BinaryRWUtils, WorkedValuesHaveTheirBytesAndReadBackWithEitherReader) {
    struct Case {
        std::uint32_t bits;
        Bytes bytes;
    };
    // 300 has the low seven bits 0x2C, which with the continuation bit give 0xAC, and 300 >> 7
    // leaves 0x02. The pairs 127/128, 16383/16384 and 2097151/2097152 sit on either side of a
    // length change. A fifth byte has room for just the top four bits, hence 0x0F at the end of
    // 4294967295.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {2097151, {0xFF, 0xFF, 0x7F}},
        {2097152, {0x80, 0x80, 0x80, 0x01}},
        {268435456, {0x80, 0x80, 0x80, 0x80, 0x01}},
        {2147483647, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {4294967295u, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {static_cast<std::uint32_t>(-128), {0x80, 0xFF, 0xFF, 0xFF, 0x0F}},
        {0x80000000u, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        for (const bool asSigned : {false, true}) {
            const auto stream = Core::New<MemoryStream>();
            {
                // The writer ends with this scope while the stream stays open, so the bytes are
                // compared after the writer is finished with them.
                const auto writer = Core::New<BinaryWriter>(stream, Core::Encoding::UTF8(), true);
                if (asSigned) {
                    BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(c.bits));
                } else {
                    BinaryRWUtils::WriteUIntV(writer, c.bits);
                }
            }
            EXPECT_EQ(stream->ToArray(), c.bytes);
        }
        const auto stream = Core::New<MemoryStream>(c.bytes);
        const auto reader = ReaderOf(stream);
        EXPECT_EQ(BinaryRWUtils::ReadIntV(reader), static_cast<std::int32_t>(c.bits));
        // Rewinding gives the unsigned reader the same bytes; the position afterwards shows that
        // it used them all up.
        stream->SetPosition(0);
        EXPECT_EQ(BinaryRWUtils::ReadUIntV(reader), c.bits);
        EXPECT_EQ(stream->Position(), static_cast<std::int64_t>(c.bytes.size()));
    }
}

TEST(BinaryRWUtils, ReadingStopsAtFiveBytesAndAtTheEndOfData) {
    struct Case {
        Bytes bytes;
        std::optional<std::int32_t> value;  // none: "Format_Bad7BitInt32"
        std::int64_t consumed;
    };
    // Zero padded to two bytes is accepted. In a fifth byte the bits above the low four are
    // dropped, so 0x7F there still completes -1, but a continuation bit there fails, with five
    // bytes consumed and a sixth left unread.
    const Case cases[] = {
        {{0x80, 0x00}, 0, 2},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, std::nullopt, 5},
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, std::nullopt, 5},
    };
    for (const auto& c : cases) {
        const auto stream = Core::New<MemoryStream>(c.bytes);
        BinaryReader reader(stream);
        if (c.value) {
            EXPECT_EQ(BinaryRWUtils::ReadIntV(reader), *c.value);
        } else {
            try {
                BinaryRWUtils::ReadIntV(reader);
                ADD_FAILURE() << "no failure";
            } catch (const Core::FormatException& e) {
                EXPECT_EQ(e.Message(), u"Format_Bad7BitInt32");
            }
        }
        EXPECT_EQ(stream->Position(), c.consumed);
    }

    // The continuation bit of 0x80 promises a byte that does not come. The failure is an end of
    // stream, not a bad format, and the byte already read stays consumed.
    const auto truncated = Core::New<MemoryStream>(Bytes{0x80});
    BinaryReader reader(truncated);
    EXPECT_THROW(BinaryRWUtils::ReadIntV(reader), Core::EndOfStreamException);
    EXPECT_EQ(truncated->Position(), 1);

    const auto sequence = Core::New<MemoryStream>(Bytes{0x7F, 0x80, 0x01});
    BinaryReader values(sequence);
    EXPECT_EQ(BinaryRWUtils::ReadIntV(values), 127);
    EXPECT_EQ(BinaryRWUtils::ReadUIntV(values), 128u);
}

// The worked values back to back through a file stream whose buffer ends inside values at every offset, so
// that single-byte reads and writes cross buffer refills and flushes mid-value.
TEST(BinaryRWUtils, ValuesSplitAcrossStreamBuffersReadBackInOrder) {
    // Encoded lengths are 1, 1, 2, 2, 3, 5, 5, 5 and 1 bytes, which add up to the 25 checked
    // below; a change to this list must change that number too.
    const std::vector<std::uint32_t> values{0, 127, 128, 300, 16384, 2147483647, 4294967295u, 0x80000000u, 1};
    const auto path = std::filesystem::temp_directory_path() / ("varints-" + std::to_string(::getpid()));
    for (std::size_t bufferSize = 1; bufferSize <= 6; ++bufferSize) {
        SCOPED_TRACE(bufferSize);
        {
            // The scope destroys the writer, and with it closes the file, before the size is taken
            // and the file is opened for reading.
            BinaryWriter writer(
                Core::New<Core::FileStream>(path, Core::FileMode::Create, Core::FileAccess::Write, bufferSize));
            for (const auto value : values)
                BinaryRWUtils::WriteUIntV(writer, value);
        }
        EXPECT_EQ(std::filesystem::file_size(path), 25u);
        BinaryReader reader(
            Core::New<Core::FileStream>(path, Core::FileMode::Open, Core::FileAccess::Read, bufferSize));
        for (const auto value : values)
            EXPECT_EQ(BinaryRWUtils::ReadUIntV(reader), value);
        EXPECT_THROW(BinaryRWUtils::ReadIntV(reader), Core::EndOfStreamException);
    }
    std::filesystem::remove(path);
}

TEST(BinaryRWUtils, AbsentOrClosedReadersAndWritersFail) {
    EXPECT_THROW(BinaryRWUtils::WriteUIntV(Core::Ref<BinaryWriter>(), 1), Core::NullReferenceException);
    EXPECT_THROW(BinaryRWUtils::WriteIntV(Core::Ref<BinaryWriter>(), 1), Core::NullReferenceException);
    EXPECT_THROW(BinaryRWUtils::ReadIntV(Core::Ref<BinaryReader>()), Core::NullReferenceException);
    EXPECT_THROW(BinaryRWUtils::ReadUIntV(Core::Ref<BinaryReader>()), Core::NullReferenceException);

    // The writer's failure passes through; the bytes written before it stay.
    const auto stream = Core::New<MemoryStream>();
    // The writer must not own the stream here, because the test closes the stream underneath it
    // and then reads the bytes of the first call back.
    BinaryWriter writer(stream, Core::Encoding::UTF8(), true);
    BinaryRWUtils::WriteUIntV(writer, 300);
    stream->Close();
    EXPECT_THROW(BinaryRWUtils::WriteUIntV(writer, 300), Core::ObjectDisposedException);
    EXPECT_EQ(stream->ToArray(), (Bytes{0xAC, 0x02}));
}
