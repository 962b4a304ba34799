/*
 * Drives an Application through frames, either by Step with a given length or by Run until Quit is
 * called, and checks its clock, posted work, update steps and error handling. Static calls such as
 * Post, Quit and IsMainThread need no instance, and since a second application is refused, each
 * test keeps its own in a local that ends with the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {

using Engine::Application;

TEST(FrameLoopTest, ClockAdvancesByEachFrameStep) {
    Application app;
    app.Step(0.25);
    app.Step(0.5);
    EXPECT_EQ(app.FrameCount(), 2);
    EXPECT_DOUBLE_EQ(app.Time(), 0.75);
    EXPECT_DOUBLE_EQ(app.DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Engine::Time::time(), 0.75);
}

TEST(FrameLoopTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextStep) {
    Application app;
    std::vector<std::thread::id> ranOn;
    // The join ensures that the work has been posted before the check below, so an empty list
    // means it is waiting for Step. It also makes the list usable here without a lock.
    std::thread([&] { Application::Post([&] { ranOn.push_back(std::this_thread::get_id()); }); }).join();
    EXPECT_TRUE(ranOn.empty());
    app.Step(0.1);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    EXPECT_TRUE(Application::IsMainThread());
    bool onWorker = true;
    std::thread([&] { onWorker = Application::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST(FrameLoopTest, UpdateStepsRunUntilTheyDeclineAndStepsAddedMidFrameWaitForTheNextFrame) {
    Application app;
    std::vector<std::string> calls;
    int left = 2;
    // Frame 1 logs repeat@1, adds the second step and lowers left to 1, so this one stays. Frame 2
    // logs repeat@2, left reaches 0 and the step is dropped; added@2 follows and declines at once.
    // Frame 3 has nothing to run.
    app.AddUpdateStep([&] {
        calls.push_back("repeat@" + std::to_string(app.FrameCount()));
        if (app.FrameCount() == 1)
            app.AddUpdateStep([&] {
                calls.push_back("added@" + std::to_string(app.FrameCount()));
                return false;
            });
        return --left > 0;
    });
    for (int i = 0; i < 3; ++i)
        app.Step(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"repeat@1", "repeat@2", "added@2"}));
}

TEST(FrameLoopTest, AFailingStepIsLoggedAndDroppedWithoutStoppingTheFrame) {
    Application app;
    Engine::LogCapture log;
    int after = 0;
    app.AddUpdateStep([]() -> bool { throw std::runtime_error("boom"); });
    // Added after the failing step, so it proves that the rest of the frame still runs. The single
    // error after two frames shows that the failing step was not called again.
    app.AddUpdateStep([&] { return ++after < 10; });
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(after, 2);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Messages()[0].find("boom"), std::string::npos);
}

TEST(FrameLoopTest, QuitEndsTheRunWithItsExitCodeAndStopsFurtherFrames) {
    Engine::ApplicationSettings settings;
    // Without real time the clock moves by frameSeconds a frame: 0.5, 1.0, 1.5. The condition
    // below is therefore met in frame 3.
    settings.realTime = false;
    settings.frameSeconds = 0.5;
    Application app(settings);
    app.AddUpdateStep([&] {
        if (app.Time() >= 1.5) Application::Quit(3);
        return true;
    });
    EXPECT_EQ(app.Run(), 3);
    EXPECT_TRUE(app.IsQuitRequested());
    EXPECT_EQ(app.FrameCount(), 3);
    // Once quitting is requested, Step leaves the frame count alone.
    app.Step(1);
    EXPECT_EQ(app.FrameCount(), 3);
}

TEST(FrameLoopTest, ARealTimeRunPacesFramesByTheClock) {
    Engine::ApplicationSettings settings;
    settings.frameSeconds = 0.01;
    Application app(settings);
    const auto start = std::chrono::steady_clock::now();
    app.AddUpdateStep([&] {
        if (app.FrameCount() == 5) Application::Quit();
        return true;
    });
    EXPECT_EQ(app.Run(), 0);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(app.FrameCount(), 5);
    // Five frames of 0.01 s make 0.05 s, and the bound leaves a tenth of that as tolerance. The
    // upper bound holds because start was read before Run and elapsed after it.
    EXPECT_GE(app.Time(), 0.045);
    EXPECT_LE(app.Time(), elapsed + 1e-9);
}

TEST(FrameLoopTest, OnlyOneApplicationAtATime) {
    Application app;
    EXPECT_THROW(Application second, Core::InvalidOperationException);
    // The failed construction must not replace the first application as the current one.
    EXPECT_EQ(&Application::Current(), &app);
}

TEST(FrameLoopTest, PostingWithoutAnApplicationDropsTheWork) {
    EXPECT_FALSE(Application::HasCurrent());
    bool ran = false;
    // Work posted with no application present is not kept for a later one, so the step below finds
    // nothing to run.
    Application::Post([&] { ran = true; });
    Application app;
    app.Step(0.1);
    EXPECT_FALSE(ran);
}

}  // namespace
