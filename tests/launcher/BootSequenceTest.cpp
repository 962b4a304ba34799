// The boot sequence around the stages: splash stop, wake-up, logo animation and the wait of the last stage.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/LoadHooks.h"
#include "platform/engine/SplashScreen.h"
#include "platform/engine/Transform.h"
#include "tests/launcher/AotMgrTestAccess.h"
#include "tests/launcher/BootFixture.h"

namespace {

using Aot::AotMgrTestAccess;
using BootTest::BootFixture;
using Engine::Vector3;
using TestSupport::TestRequest;
using TestSupport::TestResponse;

// A boot whose front configuration request hangs, so that nothing but the logo moves on.
class BootSequence : public BootFixture {
protected:
    void BootAndHang() {
        StartServer();
        server->Get("/StandaloneWindows64.json", [this](const TestRequest&) {
            while (!releaseHandlers)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return TestResponse{500, ""};
        });
        Boot(Serve());
    }
    // True once the last stage has asked for the hot-update scene: with no package prepared, the request
    // raises inside the stage and the task layer logs it.
    bool SceneLoadRequested() const {
        for (const auto& line : Errors())
            if (line.starts_with("Core::InvalidOperationException: no default package is set")) return true;
        return false;
    }
};

TEST_F(BootSequence, TheSplashIsStoppedAtOnceOnAWorkerBeforeTheBootSceneLoads) {
    // What the splash screen had seen when the boot scene was about to load. Had the worker not stopped it
    // by then, the engine would have faded it out itself, on the main thread.
    std::optional<Engine::SplashScreen::StopRecord> stop;
    Engine::LoadHooks::Register(Engine::RuntimeInitializeLoadType::BeforeSceneLoad,
                                [&] { stop = Engine::SplashScreen::LastStop(); });
    BootAndHang();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->behavior, Engine::SplashStopBehavior::StopImmediate);
    EXPECT_NE(stop->thread, std::this_thread::get_id());
}

TEST_F(BootSequence, TheLogoScalesFromHalfToOneOverTwoSecondsOfFrameTime) {
    BootAndHang();
    auto& mgr = Launcher();
    const auto& logo = mgr.logo;
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->localScale, Vector3::Uniform(0.5f));
    EXPECT_EQ(AotMgrTestAccess::PlayMode(mgr), Assets::PlayMode::Host);
    for (int frame = 1; frame <= 7; ++frame) {
        app->Step(0.25);
        EXPECT_FALSE(AotMgrTestAccess::IsLogoEnd(mgr)) << frame;
        EXPECT_LT(logo->localScale.x, 1.0f) << frame;
        EXPECT_GT(logo->localScale.x, 0.5f) << frame;
    }
    app->Step(0.25);
    EXPECT_TRUE(AotMgrTestAccess::IsLogoEnd(mgr));
    EXPECT_EQ(logo->localScale, Vector3::Uniform(1));
}

TEST_F(BootSequence, AnEarlyLastStageRequestsTheSceneInTheUpdateStepThatEndsTheLogoNeverBefore) {
    BootAndHang();
    app->Step(0.25);
    app->Step(0.25);
    AotMgrTestAccess::EndLogo(Launcher());
    for (int frame = 3; frame <= 7; ++frame) {
        app->Step(0.25);
        EXPECT_FALSE(SceneLoadRequested()) << "frame " << frame;
    }
    app->Step(0.25);
    EXPECT_TRUE(AotMgrTestAccess::IsLogoEnd(Launcher()));
    EXPECT_TRUE(SceneLoadRequested());
    EXPECT_DOUBLE_EQ(app->Time(), 2.0);
}

TEST_F(BootSequence, ALateLastStageRequestsTheSceneAtOnce) {
    BootAndHang();
    for (int frame = 1; frame <= 9; ++frame)
        app->Step(0.25);
    ASSERT_TRUE(AotMgrTestAccess::IsLogoEnd(Launcher()));
    AotMgrTestAccess::EndLogo(Launcher());
    EXPECT_TRUE(SceneLoadRequested());
}

TEST_F(BootSequence, WithoutALogoTheAnimationNeverEndsAndTheBootGoesOn) {
    bootScene = R"({"objects": [{"name": "Launcher", "components": [{"type": "Aot.AotMgr"}]}]})";
    BootAndHang();
    EXPECT_FALSE(Launcher().logo);
    ASSERT_TRUE(StepUntil([&] { return server->Hits("/StandaloneWindows64.json") > 0; }, 0.25))
        << ::testing::PrintToString(Errors());
    EXPECT_EQ(server->Hits("/StandaloneWindows64.json"), 1);
    for (int frame = 1; frame <= 12; ++frame)
        app->Step(0.25);
    EXPECT_GE(app->Time(), 3.0);
    EXPECT_FALSE(AotMgrTestAccess::IsLogoEnd(Launcher()));
}

}  // namespace
