/*
 * Loads scenes from JSON descriptions and checks the order of the life cycle calls. A behaviour
 * registered under the type name used in the scene texts adds a line to a shared list from each of
 * its callbacks, and the tests compare that list, clearing it between phases. Loading configures
 * and wakes the components, Step starts and updates them, and destroying cancels their tokens
 * before the last callback. The final test runs a whole application start with hooks and a splash
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SplashScreen.h"

namespace {

using namespace Engine;

std::vector<std::string> events;

// Records its life cycle; "peer" names another object whose transform it keeps.
class Probe : public Behaviour {
public:
    Core::String label;
    Core::Ref<Transform> peer;
    // Taken in Awake and kept, so that OnDestroy can report whether it was cancelled by then.
    CancellationToken token;

    // Runs before Awake, which already reports label and peer. The null check covers components
    // without a peer property, such as probe b in the Boot scene.
    void Configure(const ComponentConfig& config) override {
        label = config.Get(u"label");
        if (auto name = config.Get(u"peer"); !name.IsNull())
            if (auto object = config.scene().Find(name)) peer = object->transform();
    }

protected:
    void Awake() override {
        token = destroyCancellationToken();
        events.push_back("awake " + label.ToUtf8() + (peer ? " with peer" : ""));
    }
    void Start() override { events.push_back("start " + label.ToUtf8()); }
    void Update() override { events.push_back("update " + label.ToUtf8()); }
    void OnDestroy() override {
        events.push_back("destroy " + label.ToUtf8() + (token.IsCancellationRequested() ? " cancelled" : ""));
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // Runs before each test, so registering the same name repeatedly has to be accepted.
        ComponentRegistry::Register<Probe>(u"Test.Probe");
    }

    // Logo has no components and serves as the peer of probe a. Both probes sit on one object,
    // which makes their order visible.
    static SceneDescription Boot() {
        return SceneDescription::Parse(R"({"name": "Boot", "objects": [
            {"name": "Logo"},
            {"name": "Launcher", "components": [
                {"type": "Test.Probe", "properties": {"label": "a", "peer": "Logo"}},
                {"type": "Test.Probe", "properties": {"label": "b"}}]}]})");
    }

    Application app;
};

TEST_F(SceneTest, LoadCreatesConfiguresThenWakesInDescriptionOrderAndStartsBeforeTheFirstUpdate) {
    auto scene = app.Scenes().LoadScene(Boot(), LoadSceneMode::Single);
    EXPECT_EQ(events, (std::vector<std::string>{"awake a with peer", "awake b"}));
    auto launcher = scene->Find(u"Launcher");
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->GetComponent<Probe>()->peer, scene->Find(u"Logo")->transform());
    events.clear();
    app.Step(0.1);
    app.Step(0.1);
    // Each Start comes directly before the first Update of the same component, not in a separate
    // pass: a is started and updated before b is started. The second frame adds updates alone.
    EXPECT_EQ(events, (std::vector<std::string>{"start a", "update a", "start b", "update b", "update a", "update b"}));
}

TEST_F(SceneTest, SingleModeDestroysEverythingLoadedBeforeAndCancelsTokens) {
    auto first = app.Scenes().LoadScene(Boot(), LoadSceneMode::Single);
    // Keeps the component alive beyond its scene, so that IsDestroyed can still be asked.
    auto probe = first->Find(u"Launcher")->GetComponent<Probe>();
    events.clear();
    SceneDescription next = SceneDescription::Parse(
        R"({"name": "Next", "objects": [{"name": "x", "components": [{"type": "Test.Probe", "properties": {"label": "c"}}]}]})");
    app.Scenes().LoadScene(next, LoadSceneMode::Single);
    // The old scene is taken down completely before the new one wakes.
    EXPECT_EQ(events, (std::vector<std::string>{"destroy a cancelled", "destroy b cancelled", "awake c"}));
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(probe->IsDestroyed());
    ASSERT_EQ(app.Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(app.Scenes().ActiveScene()->name(), u"Next");
    events.clear();
    app.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start c", "update c"}));
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltLeavesTheLoadedScenesAsTheyWere) {
    auto first = app.Scenes().LoadScene(Boot(), LoadSceneMode::Single);
    events.clear();
    SceneDescription broken;
    broken.name = u"Broken";
    // The first component is valid and the second has an unknown type. Since no awake line
    // appears, components are woken after the whole scene could be built, and with Single the
    // loaded scene is not destroyed before that point.
    broken.objects.push_back({u"o", {{u"Test.Probe", {}}, {u"No.Such.Component", {}}}});
    for (LoadSceneMode mode : {LoadSceneMode::Single, LoadSceneMode::Additive})
        EXPECT_THROW(app.Scenes().LoadScene(broken, mode), Core::ArgumentException);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(first->isLoaded());
    ASSERT_EQ(app.Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(app.Scenes().ActiveScene()->name(), u"Boot");
}

TEST_F(SceneTest, AsyncLoadByDescriptionHappensAtTheNextUpdateStepAndRaisesItsFailureToTheWaiter) {
    auto ok = app.Scenes().LoadSceneAsync(Boot(), LoadSceneMode::Single);
    SceneDescription broken;
    broken.objects.push_back({u"o", {{u"No.Such.Component", {}}}});
    // Queued behind the good load and additive, so its failure leaves the Boot scene out of play.
    // Neither load happens within its call; both wait for Step.
    auto failed = app.Scenes().LoadSceneAsync(broken, LoadSceneMode::Additive);
    EXPECT_FALSE(ok->IsDone());
    EXPECT_TRUE(app.Scenes().LoadedScenes().empty());
    app.Step(0.1);
    EXPECT_TRUE(ok->IsDone());
    EXPECT_NO_THROW(ok->ThrowIfFailed());
    EXPECT_TRUE(failed->IsDone());
    // The exception does not come out of Step but is kept in the operation until someone asks for
    // it.
    EXPECT_THROW(failed->ThrowIfFailed(), Core::ArgumentException);
}

TEST_F(SceneTest, RegisteredScenesLoadByAddressAndUnknownAddressesAreRejected) {
    // The address is a separate key: the scene loaded through it still carries the name from its
    // description.
    app.Scenes().RegisterScene(u"Assets/Boot.scene", Boot());
    EXPECT_EQ(app.Scenes().LoadScene(u"Assets/Boot.scene", LoadSceneMode::Single)->name(), u"Boot");
    EXPECT_THROW(app.Scenes().LoadScene(u"Assets/Missing.scene", LoadSceneMode::Single), Core::ArgumentException);
}

TEST_F(SceneTest, ARuntimeAddedBehaviourWakesAtOnceAndDestroyRunsOnce) {
    auto scene = app.Scenes().LoadScene(SceneDescription{u"Empty", {}}, LoadSceneMode::Single);
    auto object = scene->CreateObject(u"o");
    auto probe = object->AddComponent<Probe>();
    // No frame has run, so Awake comes from AddComponent itself. The label was not set, which
    // leaves nothing after the space.
    EXPECT_EQ(events, std::vector<std::string>{"awake "});
    app.Scenes().Destroy(object);
    // The second call must have no effect, so a single destroy line is expected. Its two spaces
    // surround the empty label.
    app.Scenes().Destroy(object);
    EXPECT_EQ(events, (std::vector<std::string>{"awake ", "destroy  cancelled"}));
    EXPECT_TRUE(scene->RootObjects().empty());
}

TEST(SceneDescriptionTest, MalformedScenesAreFormatErrors) {
    // In order: no JSON, a list at the top, objects that are not a list, a name that is not a
    // string, a component without a type, and a property value that is not a string.
    const char* cases[] = {
        "not json",
        "[]",
        R"({"objects": {}})",
        R"({"objects": [{"name": 3}]})",
        R"({"objects": [{"components": [{"properties": {}}]}]})",
        R"({"objects": [{"components": [{"type": "T", "properties": {"k": 1}}]}]})",
    };
    for (const char* text : cases)
        EXPECT_THROW(SceneDescription::Parse(text), Core::FormatException) << text;
}

TEST(StartTest, BeforeSplashHooksRunFirstAndTheFirstSceneLoadsAfterTheSplashStopped) {
    events.clear();
    ComponentRegistry::Register<Probe>(u"Test.Probe");
    // Hooks are registered statically and outlive a test, so they are cleared here and again after
    // Start.
    LoadHooks::Clear();
    LoadHooks::Register(RuntimeInitializeLoadType::BeforeSplashScreen, [] {
        events.push_back("before splash");
        // The stop request comes from a separate thread after 20 ms, so the hook itself can return
        // at once. The thread captures nothing and may therefore be detached.
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            SplashScreen::Stop(SplashStopBehavior::StopImmediate);
        }).detach();
    });
    LoadHooks::Register(RuntimeInitializeLoadType::BeforeSceneLoad,
                        [] { events.push_back(SplashScreen::isFinished() ? "splash over" : "splash still shown"); });
    ApplicationSettings settings;
    // Much longer than the 20 ms above, so the request arrives well before the splash would run
    // out.
    settings.splashSeconds = 10;
    Application app(settings);
    app.Start(SceneDescription::Parse(
        R"({"objects": [{"name": "x", "components": [{"type": "Test.Probe", "properties": {"label": "first"}}]}]})"));
    LoadHooks::Clear();
    // The second entry is written by the hook before the scene load and shows that the splash had
    // finished by then. The scene wakes within Start, without a Step.
    EXPECT_EQ(events, (std::vector<std::string>{"before splash", "splash over", "awake first"}));
    ASSERT_TRUE(SplashScreen::LastStop());
    EXPECT_EQ(SplashScreen::LastStop()->behavior, SplashStopBehavior::StopImmediate);
}

}  // namespace
