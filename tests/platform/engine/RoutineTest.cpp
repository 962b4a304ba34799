// Routines that a behaviour registers by name and starts on the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace Engine;

// Shared by all runners, so it shows the order of calls between them; the fixture empties it
// before each test.
std::vector<std::string> calls;

// "Count" runs three times; "Forever" never declines; "Fail" raises at its second call.
class Runner : public Behaviour {
public:
    // Each registered function is a factory: it is called for a start and returns the step that
    // runs once a frame. The counter n lives in the returned step, so two runs of one routine
    // count separately. Both lambdas hold a plain this, so a step must not be called after its
    // runner is gone.
    explicit Runner(std::string label = "") : _label(std::move(label)) {
        RegisterRoutine(u"Count", [this] {
            return [this, n = 0]() mutable {
                calls.push_back(_label + " count " + std::to_string(++n));
                return n < 3;
            };
        });
        RegisterRoutine(u"Forever", [this] {
            return [this] {
                calls.push_back(_label + " forever");
                return true;
            };
        });
        RegisterRoutine(u"Fail", [this] {
            return [this, n = 0]() mutable {
                calls.push_back(_label + " fail");
                // The call is recorded before the counter is tested, so a failing run leaves two
                // entries.
                if (++n == 2) throw Core::InvalidOperationException(u"routine broke");
                return true;
            };
        });
    }

private:
    std::string _label;
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // CreateObject puts objects into the active scene, so one must be loaded before Attach.
        app.Scenes().LoadScene(SceneDescription::Parse(R"({"name": "S", "objects": []})"), LoadSceneMode::Single);
    }
    // Creates the runner by hand to pass a label to its constructor, then attaches it to a new
    // object.
    Core::Ref<Runner> Attach(std::string label) {
        auto runner = Core::New<Runner>(std::move(label));
        app.Scenes().CreateObject(u"runner")->Attach(runner, true);
        return runner;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            app.Step(0.02);
    }

    Application app;
};

TEST_F(RoutineTest, EachStartIsAFreshRunFromTheNextUpdateStepUntilItDeclines) {
    auto runner = Attach("a");
    EXPECT_TRUE(runner->StartRoutine(u"Count"));
    Steps(1);
    // Starts a second run while the first is under way. Step 2 gives count 2 and count 1, step 3
    // gives count 3 and count 2, step 4 gives the last count 3, and step 5 finds nothing left.
    EXPECT_TRUE(runner->StartRoutine(u"Count"));
    EXPECT_EQ(calls, std::vector<std::string>{"a count 1"});
    Steps(4);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a count 1", "a count 2", "a count 1", "a count 3", "a count 2", "a count 3"}));
}

TEST_F(RoutineTest, ARunEndsWhenItsComponentIsDestroyedOrWhenItRaises) {
    auto destroyed = Attach("d");
    auto failing = Attach("f");
    destroyed->StartRoutine(u"Forever");
    failing->StartRoutine(u"Fail");
    LogCapture log;
    Steps(1);
    // The test still holds the runner, so its run ends because of Destroy and not because the
    // object was freed. In the next step the other run raises at its second call and is dropped,
    // so the last two steps add nothing.
    app.Scenes().Destroy(destroyed->gameObject());
    Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"d forever", "f fail", "f fail"}));
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);
}

TEST_F(RoutineTest, AnUnknownNameStartsNothingAndIsLogged) {
    auto runner = Attach("a");
    LogCapture log;
    // Names are compared with case: Count is registered, count is not.
    EXPECT_FALSE(runner->StartRoutine(u"count"));
    Steps(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{R"(Behaviour: no routine named "count" to start)"});
}

TEST(RoutineWithoutApplicationTest, StartingIsRefused) {
    // This test does without the fixture and so has no application. Creating the runner and
    // registering its routines still works; starting one is what throws.
    auto runner = Core::New<Runner>();
    EXPECT_THROW(runner->StartRoutine(u"Count"), Core::InvalidOperationException);
}

}  // namespace
