#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/ScaleTween.h"

namespace {

using Engine::Vector3;

class ScaleTweenTest : public ::testing::Test {
protected:
    Core::Ref<Engine::Transform> NewTarget() {
        auto scene =
            app.Scenes().LoadScene(Engine::SceneDescription{u"s", {{u"logo", {}}}}, Engine::LoadSceneMode::Single);
        return scene->Find(u"logo")->transform();
    }
    Engine::Application app;
};

TEST_F(ScaleTweenTest, FromAppliesAtOnceAndTheEndIsReachedInTheStepThatCompletesTheDuration) {
    auto target = NewTarget();
    int completions = 0;
    Tween::Scale(target, Vector3::Uniform(1), 2.0)
        ->From(Vector3::Uniform(0.5f))
        .SetEase(Tween::Ease::Linear)
        .OnComplete([&] { ++completions; });
    EXPECT_EQ(target->localScale, Vector3::Uniform(0.5f));
    app.Step(0.5);
    EXPECT_EQ(target->localScale, Vector3::Uniform(0.625f));
    for (int i = 0; i < 2; ++i)
        app.Step(0.5);
    EXPECT_EQ(completions, 0);
    app.Step(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->localScale, Vector3::Uniform(1));
    app.Step(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScaleTweenTest, EasingCurvesKeepTheirEndsAndTheDefaultEasesOut) {
    for (auto ease : {Tween::Ease::Linear, Tween::Ease::InQuad, Tween::Ease::OutQuad, Tween::Ease::InOutQuad}) {
        EXPECT_EQ(Tween::Evaluate(ease, 0), 0);
        EXPECT_EQ(Tween::Evaluate(ease, 1), 1);
    }
    auto target = NewTarget();
    auto tween = Tween::Scale(target, Vector3::Uniform(2), 1.0);
    tween->From(Vector3::Uniform(0));
    app.Step(0.5);
    EXPECT_EQ(target->localScale, Vector3::Uniform(1.5f));
}

TEST_F(ScaleTweenTest, KillStopsWithoutCompletingAndAZeroDurationCompletesAtTheFirstStep) {
    auto target = NewTarget();
    bool killedCompleted = false;
    auto killed = Tween::Scale(target, Vector3::Uniform(3), 1.0);
    killed->OnComplete([&] { killedCompleted = true; });
    app.Step(0.25);
    killed->Kill();
    const Vector3 where = target->localScale;
    app.Step(1);
    EXPECT_EQ(target->localScale, where);
    EXPECT_FALSE(killedCompleted);
    EXPECT_FALSE(killed->IsActive());

    bool done = false;
    Tween::Scale(target, Vector3::Uniform(4), 0)->OnComplete([&] { done = true; });
    app.Step(0.01);
    EXPECT_TRUE(done);
    EXPECT_EQ(target->localScale, Vector3::Uniform(4));
}

TEST_F(ScaleTweenTest, ATweenWhoseTargetIsDestroyedStopsAndANullTargetIsRejected) {
    bool completed = false;
    auto tween = Tween::Scale(NewTarget(), Vector3::Uniform(2), 0.5);
    tween->OnComplete([&] { completed = true; });
    app.Scenes().UnloadAll();
    app.Step(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_THROW(Tween::Scale(nullptr, Vector3::Uniform(1), 1), Core::ArgumentNullException);
}

}  // namespace
