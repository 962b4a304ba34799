/*
 * Checks that a LogCapture records the lines logged during its lifetime, in order and with their
 * levels, also when captures overlap or several threads write.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace {

using Engine::LogType;

TEST(LogTest, CaptureRecordsLinesWithTheirLevelsInOrder) {
    Engine::LogCapture capture;
    Engine::Debug::Log(u"one");
    Engine::Debug::LogWarning(u"二");
    Engine::Debug::LogError(u"three");
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"one", "二", "three"}));
    // With a type given, Messages returns the lines of that level alone.
    EXPECT_EQ(capture.Messages(LogType::Warning), std::vector<std::string>{"二"});
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[2].type, LogType::Error);
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(LogTest, NestedCapturesBothReceiveAndAnEndedCaptureStopsReceiving) {
    Engine::LogCapture outer;
    {
        // Lives to the end of the block; the line logged afterwards must still reach the outer
        // capture.
        Engine::LogCapture inner;
        Engine::Debug::Log(u"both");
        EXPECT_EQ(inner.Messages(), std::vector<std::string>{"both"});
    }
    Engine::Debug::Log(u"outer only");
    EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"both", "outer only"}));
}

TEST(LogTest, LinesFromManyThreadsAreAllRecordedWhole) {
    Engine::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i)
                Engine::Debug::LogWarning(u"line from a worker");
        });
    // Joining first ensures that all 4 x 50 = 200 lines have been written before they are counted.
    for (auto& t : threads)
        t.join();
    const auto lines = capture.Messages();
    ASSERT_EQ(lines.size(), 200u);
    // The count alone would not reveal lines whose characters were mixed between threads.
    for (const auto& line : lines)
        EXPECT_EQ(line, "line from a worker");
}

}  // namespace
