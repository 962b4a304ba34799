/*
 * Checks MemoryStream and FileStream against the stream contract: one position shared by reads and
 * writes, short reads at the end, and failure after closing. The file tests also cover buffering
 * and the rules for modes and access. They work in a directory that the fixture creates before
 * each test and removes afterwards. Small buffers and interleaved operations are used because that
 * is where the logical position and the position in the file can drift apart.
 */
#include "platform/base/Stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/FileStream.h"
#include "platform/base/MemoryStream.h"

using Core::FileAccess;
using Core::FileMode;
using Core::FileStream;
using Core::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Collects bytes from the current position up to the end. The result of ReadByte stays an int
// until it is tested, so the byte 0xFF is not confused with the end marker -1.
Bytes ReadAll(Core::Stream& stream) {
    Bytes bytes;
    for (int b = stream.ReadByte(); b >= 0; b = stream.ReadByte())
        bytes.push_back(static_cast<std::uint8_t>(b));
    return bytes;
}

class FileStreamTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        _dir = std::filesystem::temp_directory_path() / ("streams-" + std::to_string(::getpid()) + "-" +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir);
    }
    // The streams local to a test body are destroyed before this runs, so their files are closed
    // by then.
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path File(const char* name) const { return _dir / name; }

private:
    std::filesystem::path _dir;
};

}  // namespace

TEST(MemoryStream, ReadsBackWhatWasWrittenThroughEveryPath) {
    MemoryStream stream;
    for (int i = 0; i < 1000; ++i)
        stream.WriteByte(static_cast<std::uint8_t>(i));
    const Bytes block = {7, 8, 9};
    stream.Write(block);
    EXPECT_EQ(stream.Length(), 1003);
    EXPECT_EQ(stream.Position(), 1003);
    EXPECT_EQ(stream.ReadByte(), -1);

    // Five bytes remain from 998 to 1003, so a request for ten returns 5. The cast kept the low
    // byte of each number: 998 - 768 = 230 = 0xE6, and 999 gives 0xE7.
    stream.SetPosition(998);
    Bytes got(10);
    EXPECT_EQ(stream.Read(got), 5u);
    got.resize(5);
    EXPECT_EQ(got, (Bytes{0xE6, 0xE7, 7, 8, 9}));
    EXPECT_EQ(stream.ToArray().size(), 1003u);
    EXPECT_EQ(stream.ToArray()[255], 255);
}

TEST(MemoryStream, ReadsAndWritesShareOnePosition) {
    const Bytes initial = {'a', 'b', 'c'};
    MemoryStream stream(initial);
    EXPECT_EQ(stream.ReadByte(), 'a');
    // The read moved the position to 1, so X replaces b. Reading c then moves it to 3, where
    // writing d extends the stream.
    stream.WriteByte('X');
    EXPECT_EQ(stream.ReadByte(), 'c');
    stream.WriteByte('d');
    EXPECT_EQ(stream.Position(), 4);
    EXPECT_EQ(stream.ToArray(), (Bytes{'a', 'X', 'c', 'd'}));
    stream.SetPosition(3);
    EXPECT_EQ(stream.ReadByte(), 'd');
    EXPECT_EQ(stream.ReadByte(), -1);
}

TEST(MemoryStream, PositionBeyondTheEndReadsNothingAndWritingThereFillsWithZeros) {
    MemoryStream stream;
    stream.WriteByte(1);
    // Moving past the end does not change the length. The later write at 4 does, and fills offsets
    // 1 to 3 with zeros.
    stream.SetPosition(4);
    EXPECT_EQ(stream.ReadByte(), -1);
    EXPECT_EQ(stream.Length(), 1);
    EXPECT_EQ(stream.Position(), 4);
    stream.WriteByte(5);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 0, 0, 0, 5}));
    EXPECT_THROW(stream.SetPosition(-1), Core::ArgumentOutOfRangeException);
}

TEST_F(FileStreamTest, ClosedStreamsFailOnEveryOperation) {
    std::vector<Core::Ref<Core::Stream>> streams = {Core::New<MemoryStream>(),
                                                    Core::New<FileStream>(File("closed"), FileMode::Create)};
    for (const auto& stream : streams) {
        stream->WriteByte(1);
        stream->Close();
        // Closing twice is deliberate: the second call must not throw.
        stream->Close();
        EXPECT_TRUE(stream->IsClosed());
        EXPECT_FALSE(stream->CanRead());
        EXPECT_FALSE(stream->CanWrite());
        EXPECT_FALSE(stream->CanSeek());
        Bytes buffer(2);
        const std::vector<std::function<void()>> operations = {
            [&] { stream->ReadByte(); },     [&] { stream->WriteByte(2); }, [&] { stream->Read(buffer); },
            [&] { stream->Write(buffer); },  [&] { stream->Position(); },   [&] { stream->Length(); },
            [&] { stream->SetPosition(0); },
        };
        for (const auto& operation : operations)
            EXPECT_THROW(operation(), Core::ObjectDisposedException);
    }
    // The content of a closed MemoryStream can still be fetched, and it holds just the byte
    // written before closing.
    EXPECT_EQ(std::dynamic_pointer_cast<MemoryStream>(streams[0])->ToArray(), Bytes{1});
}

TEST_F(FileStreamTest, SmallBufferRoundTripWithMixedReadsWritesAndSeeks) {
    const auto path = File("data");
    {
        // Six single bytes overflow the buffer of 4, and the block of ten is larger than the whole
        // buffer. The scope closes the file before it is opened again.
        FileStream out(path, FileMode::Create, FileAccess::Write, 4);
        for (std::uint8_t i = 0; i < 6; ++i)
            out.WriteByte(i);
        const Bytes block = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        out.Write(block);
        // Both figures have to include bytes that may still be waiting in the buffer.
        EXPECT_EQ(out.Position(), 16);
        EXPECT_EQ(out.Length(), 16);
    }
    FileStream file(path, FileMode::Open, FileAccess::ReadWrite, 4);
    EXPECT_EQ(file.ReadByte(), 0);
    EXPECT_EQ(file.ReadByte(), 1);
    EXPECT_EQ(file.Position(), 2);
    // The write lands right after the bytes consumed, not after the bytes read ahead into the buffer.
    file.WriteByte(0xAA);
    EXPECT_EQ(file.Position(), 3);
    // The byte 2 was overwritten, so reading continues with 3.
    EXPECT_EQ(file.ReadByte(), 3);
    // The first write replaces the last byte at 15 and the second extends the file, giving a
    // length of 17.
    file.SetPosition(15);
    file.WriteByte(0xBB);
    file.WriteByte(0xCC);
    EXPECT_EQ(file.Length(), 17);
    file.SetPosition(0);
    EXPECT_EQ(ReadAll(file), (Bytes{0, 1, 0xAA, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xBB, 0xCC}));
}

TEST_F(FileStreamTest, ModesAndAccessAreEnforced) {
    const auto path = File("modes");
    EXPECT_THROW(FileStream(path, FileMode::Open), Core::IOException);
    { FileStream(path, FileMode::CreateNew).WriteByte('a'); }
    EXPECT_THROW(FileStream(path, FileMode::CreateNew), Core::IOException);
    // Create needs write access and Append does not accept reading, so both pairs are refused as
    // arguments.
    EXPECT_THROW(FileStream(path, FileMode::Create, FileAccess::Read), Core::ArgumentException);
    EXPECT_THROW(FileStream(path, FileMode::Append, FileAccess::ReadWrite), Core::ArgumentException);
    {
        FileStream appending(path, FileMode::Append, FileAccess::Write);
        // Appending starts behind the single a. Position 1 also shows that the refused calls above
        // left the file's content alone.
        EXPECT_EQ(appending.Position(), 1);
        appending.WriteByte('b');
        EXPECT_EQ(appending.Position(), 2);
    }

    FileStream reader(path, FileMode::Open, FileAccess::Read);
    EXPECT_TRUE(reader.CanRead());
    EXPECT_FALSE(reader.CanWrite());
    EXPECT_THROW(reader.WriteByte('c'), Core::NotSupportedException);
    // This read has to come before the truncation below, which empties the same file.
    EXPECT_EQ(ReadAll(reader), (Bytes{'a', 'b'}));

    FileStream writer(path, FileMode::Truncate, FileAccess::Write);
    EXPECT_EQ(writer.Length(), 0);
    EXPECT_THROW(writer.ReadByte(), Core::NotSupportedException);
}
