/*
 * Tests the scripted ad SDK itself, without the launcher. Script queues answers or raises events,
 * calls on Sdk, RewardedVideo and NativeAd trigger the queued answers, and SdkProbe or Listener
 * writes down what arrives on the SDK's thread. Because of that thread, a test calls WaitIdle
 * before it compares received events. The JSON writer that the recorded calls rely on is tested
 * directly at the end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdJson.h"
#include "platform/ads/Script.h"
#include "platform/ads/Sdk.h"
#include "platform/base/List.h"
#include "tests/platform/ads/SdkProbe.h"

namespace {

using Ads::Script;
using Ads::When;
using AdsTest::SdkProbe;
using Strings = std::vector<std::string>;

// Builds the extra map for a Load or Show. An empty list gives an empty map, not the null that
// other calls here pass.
Core::Ref<Ads::RewardedVideo::Map> Extra(std::initializer_list<std::pair<const Core::String, Core::String>> entries) {
    return Core::New<Ads::RewardedVideo::Map>(entries);
}

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset must come first: it drops subscriptions, so in the other order the probe would
        // hear nothing.
        Script::Reset();
        probe->SubscribeAll();
    }
    // Leaves no scripted answer, held event or handler behind for the next test.
    void TearDown() override { Script::Reset(); }

    Core::Ref<SdkProbe> probe = Core::New<SdkProbe>();
};

TEST_F(SdkTest, HandlersRunOnTheSdkThreadOncePerAdditionAndRemoveTakesOneCopyAway) {
    auto& clicked = Ads::RewardedVideo::Events()->clicked;
    // Handlers compare equal by object and method, so this one also matches the subscription made
    // in SetUp.
    const auto handler = SdkProbe::Handler::Of<&SdkProbe::Clicked>(probe);
    // With the subscription from SetUp, two additions make three copies, hence three deliveries of
    // one click.
    clicked.Add(handler);
    clicked.Add(handler);
    Script::Raise(Ads::RewardedVideoEvent::Clicked, Core::String(u"p"));
    Script::WaitIdle();
    EXPECT_EQ(probe->Events(), (Strings{"clicked p", "clicked p", "clicked p"}));
    EXPECT_TRUE(probe->AllOnOneOtherThread());

    // Three copies leave 2, 1 and then 0 deliveries. The last removal takes away the copy added in
    // SetUp, though it was added through a separate handler object.
    for (int removed : {1, 2, 3}) {
        SCOPED_TRACE(removed);
        probe->Clear();
        clicked.Remove(handler);
        Script::Raise(Ads::RewardedVideoEvent::Clicked, Core::String(u"p"));
        Script::WaitIdle();
        EXPECT_EQ(probe->Events().size(), static_cast<std::size_t>(std::max(0, 3 - removed)));
    }
    // A handler of another object or method is not the one added.
    clicked.Add(handler);
    // One copy is subscribed at this point, so a wrong match in either Remove would leave no event
    // at all.
    clicked.Remove(SdkProbe::Handler::Of<&SdkProbe::Clicked>(Core::New<SdkProbe>()));
    clicked.Remove(SdkProbe::Handler::Of<&SdkProbe::Rewarded>(probe));
    probe->Clear();
    Script::Raise(Ads::RewardedVideoEvent::Clicked, Core::String(u"p"));
    Script::WaitIdle();
    EXPECT_EQ(probe->Events(), (Strings{"clicked p"}));
}

TEST_F(SdkTest, LoadsAndShowsAnswerAsScriptedAndReadinessFollowsThem) {
    struct Case {
        const char* name;
        std::vector<Ads::LoadOutcome> loads;
        std::vector<Ads::ShowOutcome> shows;
        Strings events;
    };
    const Core::String p(u"rv");
    // Load events have no scenario because it is passed with Show. In the last row nothing became
    // ready, so the show does not start and reports playFailed with the code not_ready.
    const Case cases[] = {
        {"defaults",
         {},
         {},
         {"loaded rv", "playStarted rv scenario=s", "playEnded rv scenario=s", "rewarded rv scenario=s",
          "closed rv scenario=s"}},
        {"close early",
         {},
         {Ads::ShowOutcome::CloseWithoutReward()},
         {"loaded rv", "playStarted rv scenario=s", "closed rv scenario=s"}},
        {"play failure",
         {},
         {Ads::ShowOutcome::PlayFailure(Core::String(u"5"), Core::String(u"codec"))},
         {"loaded rv", "playFailed rv 5 codec scenario=s"}},
        {"load failure",
         {Ads::LoadOutcome::Failure(Core::String(u"4001"), Core::String(u"no fill"))},
         {},
         {"loadFailed rv 4001 no fill", "playFailed rv not_ready no ad is ready to show scenario=s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script::Reset();
        // Reset has dropped the probe's subscriptions but not the events it wrote down, so it is
        // subscribed again and then cleared.
        probe->SubscribeAll();
        probe->Clear();
        for (const auto& load : c.loads)
            Script::NextLoad(load);
        for (const auto& show : c.shows)
            Script::NextShow(show);
        EXPECT_FALSE(Ads::RewardedVideo::IsReady(p));
        Ads::RewardedVideo::Load(p, Extra({}));
        // The ad is ready only after its load event, so showing without this wait could end in
        // not_ready.
        Script::WaitIdle();
        Ads::RewardedVideo::Show(p, Extra({{Core::String(u"Scenario"), Core::String(u"s")}}));
        Script::WaitIdle();
        EXPECT_EQ(probe->Events(), c.events);
        EXPECT_FALSE(Ads::RewardedVideo::IsReady(p)) << "a show consumes the ready ad";
    }
}

TEST_F(SdkTest, HeldAnswersWaitForReleaseAndComeInTheOrderHeld) {
    // Native and rewarded loads take their answers from separate queues: n1 gets the success, n2
    // the failure and rv the rewarded success.
    Script::NextNativeLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Script::NextNativeLoad(Ads::LoadOutcome::Failure(Core::String(u"7"), Core::String(u"x"), When::OnRelease));
    Script::NextLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Ads::NativeAd::Load(Core::String(u"n1"), nullptr);
    Ads::NativeAd::Load(Core::String(u"n2"), nullptr);
    Ads::RewardedVideo::Load(Core::String(u"rv"), nullptr);
    // A raised event is not held, so it overtakes the three answers asked for earlier.
    Script::Raise(Ads::NativeAdEvent::Clicked, Core::String(u"n0"));
    Script::WaitIdle();
    EXPECT_EQ(probe->Events(), (Strings{"native.clicked n0"}));
    EXPECT_FALSE(Ads::RewardedVideo::IsReady(Core::String(u"rv"))) << "ready only once the load event came";
    Script::Release();
    Script::WaitIdle();
    // One order of release covers both sources: n1, n2, then rv, as they were requested.
    EXPECT_EQ(probe->Events(),
              (Strings{"native.clicked n0", "native.loaded n1", "native.loadFailed n2 7 x", "loaded rv"}));
    EXPECT_TRUE(Ads::RewardedVideo::IsReady(Core::String(u"rv")));
}

// Implements both listener interfaces, so one object can be passed to RequestUserLocation and Init
// and keeps their answers in one ordered list. The mutex is needed because the answers arrive on
// the SDK's thread.
class Listener : public Ads::ILocationListener, public Ads::IInitListener {
public:
    void didGetUserLocation(std::int32_t location) override { Note("location " + std::to_string(location)); }
    void initSuccess() override { Note("initSuccess"); }
    void initFail(const Core::String& msg) override { Note("initFail " + msg.ToUtf8()); }
    Strings Calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    void Note(std::string call) {
        std::lock_guard lock(_mutex);
        // An answer given on the thread that created the listener gets a suffix. The expected
        // texts have none, so a callback run directly inside the call would fail the comparison.
        _calls.push_back(std::move(call) + (std::this_thread::get_id() == _testThread ? " on the caller" : ""));
    }
    mutable std::mutex _mutex;
    Strings _calls;
    const std::thread::id _testThread = std::this_thread::get_id();
};

TEST_F(SdkTest, EveryCallIsRecordedWithItsArgumentsAndListenersHearFromTheSdkThread) {
    auto listener = Core::New<Listener>();
    Script::SetLocation(Ads::Sdk::LocationInEu);
    Script::SetConsentLevel(Ads::Sdk::ConsentUndecided);
    // One failure for two Init calls: the first reports "bad key", the second finds the queue
    // empty and succeeds.
    Script::NextInit(Ads::InitOutcome::Failure(Core::String(u"bad key")));
    Script::SetReady(Core::String(u"rv"), true);

    Ads::Sdk::SetChannel(Core::String(u""));
    Ads::Sdk::SetDebugLog(false);
    Ads::Sdk::RequestUserLocation(listener);
    // The level is returned directly, without a listener or a wait.
    EXPECT_EQ(Ads::Sdk::ConsentLevel(), Ads::Sdk::ConsentUndecided);
    Ads::Sdk::ShowConsentPrompt();
    Ads::Sdk::Init(Core::String(u"id"), Core::String(u"key"), listener);
    Ads::Sdk::Init(Core::String(u"id"), Core::String(u"key"), listener);
    EXPECT_TRUE(Ads::RewardedVideo::IsReady(Core::String(u"rv")));
    Ads::RewardedVideo::Load(Core::String(u"rv"), Extra({{Core::String(u"UserId"), Core::String(u"7")},
                                                         {Core::String(u"UserExtraData"), Core::String(u"A \"b\"")}}));
    auto settings = Core::New<Core::Dictionary<Core::String, Core::Object>>();
    settings->Add(Ads::NativeAd::SizeKey(), Core::Object(Core::New<Ads::NativeAdSize>(320, 50, true)));
    Ads::NativeAd::Load(Core::String(u"n"), settings);
    // Only the parent item is set, and the recorded view lists that item alone; unset items are
    // left out, not written as null.
    auto config = Core::New<Ads::NativeConfig>();
    config->parent =
        Core::New<Ads::NativeItemProperty>(1, 2, 3, 4, Core::String(u"#fff"), Core::String(u"#000"), 12, true, false);
    auto view = Core::New<Ads::NativeAdView>(config);
    Ads::NativeAd::Render(Core::String(u"n"), view, nullptr);
    Ads::NativeAd::CleanView(Core::String(u"n"), view);
    Script::WaitIdle();

    // The Script calls that prepare answers are not part of the record. Both native view calls
    // name view#1, which shows that the view cleaned is the one rendered.
    EXPECT_EQ(
        Script::Calls(),
        (Strings{
            R"(Sdk.SetChannel(""))",
            "Sdk.SetDebugLog(false)",
            "Sdk.RequestUserLocation(listener)",
            "Sdk.ConsentLevel()",
            "Sdk.ShowConsentPrompt()",
            R"(Sdk.Init("id", "key", listener))",
            R"(Sdk.Init("id", "key", listener))",
            R"(RewardedVideo.IsReady("rv"))",
            R"(RewardedVideo.Load("rv", {"UserId":"7","UserExtraData":"A \"b\""}))",
            R"(NativeAd.Load("n", {"native_ad_size":{"width":320,"height":50,"usesPixel":true}}))",
            R"(NativeAd.Render("n", view#1 {"parent":{"x":1,"y":2,"width":3,"height":4,"backgroundColor":"#fff","textColor":"#000","textSize":12,"usesPixel":true,"isCustomClick":false}}, null))",
            R"(NativeAd.CleanView("n", view#1))",
        }));
    EXPECT_EQ(listener->Calls(), (Strings{"location 1", "initFail bad key", "initSuccess"}))
        << "scripted answers are used once, then the SDK succeeds";
}

TEST(AdJsonTest, WritesMapsInTheirOrderAndTextsAsJsonValues) {
    auto map = Core::New<Core::Dictionary<Core::String, Core::Object>>();
    // The keys are added out of alphabetical order, so a writer that sorted them would fail.
    map->Add(Core::String(u"z"), Core::String(u"line\n\"q\""));
    map->Add(Core::String(u"a"), std::int32_t{-3});
    map->Add(Core::String(u"d"), 0.5);
    map->Add(Core::String(u"b"), true);
    // An empty object is written as null and keeps its key.
    map->Add(Core::String(u"n"), Core::Object());
    map->Add(Core::String(u"中"), Core::String(u"文"));
    // Quotes and line breaks are escaped, while characters outside ASCII are written as they are,
    // in keys and in values.
    EXPECT_EQ(Ads::AdJson::Write(map).ToUtf8(), R"({"z":"line\n\"q\"","a":-3,"d":0.5,"b":true,"n":null,"中":"文"})");
    EXPECT_EQ(Ads::AdJson::Write(Core::Ref<Core::Dictionary<Core::String, Core::Object>>()).ToUtf8(), "null");
    // The text is three characters long, a, a backslash and b. The backslash is doubled in the
    // output and the quotes are added.
    EXPECT_EQ(Ads::AdJson::Write(Core::String(u"a\\b")).ToUtf8(), R"("a\\b")");
    // A null string gives the bare word null, with no quotes, so it stays distinct from a text.
    EXPECT_EQ(Ads::AdJson::Write(Core::String()).ToUtf8(), "null");
}

}  // namespace
