/*
 * Follows AdSdkImp's LoadVideo and ShowVideo from the call to the answer given to their callbacks.
 * A show of a ready ad goes straight to the SDK; without one it loads first and shows on success.
 * Load answers arrive on the SDK's thread, so WaitIdle is enough for them, while show outcomes
 * wait for the main thread's update step and need Settle. One load callback and one outcome
 * callback are stored at a time, and the tests with overlapping requests pin down which caller
 * gets the answer.
 */
#include "tests/launcher/ads/AdSdkImpFixture.h"

#include "platform/base/Exceptions.h"

namespace AdSdkTest {
namespace {

using Ads::Script;
using Ads::When;

TEST_F(AdSdkImpTest, BeforeInitialisationLoadAndShowAnswerFalseAtOnceWithOneErrorLineEach) {
    // With the flag cleared, both rewarded calls refuse before anything reaches the SDK, which is
    // why no call is recorded.
    ad->IsInitSuccess = false;
    Answers shown, loaded;
    ad->ShowVideo(shown.Callback(), 1, Text(u"Ann"), Text(u"shop"), Text(u"rv"));
    ad->LoadVideo(loaded.Callback(), 1, Text(u"Ann"), Text(u"rv"));
    // Read without waiting: the refusals are given inside the calls themselves, on the calling
    // thread.
    EXPECT_EQ(shown.Get(), Strings{"false"});
    EXPECT_EQ(loaded.Get(), Strings{"false"});
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (Strings{"未初始化成功", "未初始化成功"}));
    // The total equals the number of error lines, so no line of another type was written.
    EXPECT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(Script::Calls().empty());
    // A null callback is not quietly skipped, even in a refused call; the exception comes out of
    // ShowVideo itself.
    EXPECT_THROW(ad->ShowVideo(nullptr, 1, Text(u"Ann"), Text(u"shop"), Text(u"rv")), Core::NullReferenceException);

    // Nothing was stored: an outcome event finds no callback.
    Script::Raise(Ads::RewardedVideoEvent::Rewarded, Text(u"rv"));
    Settle();
    EXPECT_EQ(shown.Get(), Strings{"false"});

    // The ready test and the native operations do not wait for the initialisation.
    Script::SetReady(Text(u"rv"), true);
    EXPECT_TRUE(ad->IsHaveReadyAd(Text(u"rv")));
    // Unlike ShowVideo, the native load accepts a null callback.
    ad->LoadNativeAd(Text(u"n"), 320, 50, Text(u"shop"), false, nullptr);
    EXPECT_EQ(Script::Calls(),
              (Strings{R"(RewardedVideo.IsReady("rv"))",
                       R"(NativeAd.Load("n", {"native_ad_size":{"width":320,"height":50,"usesPixel":false}}))"}));
}

TEST_F(AdSdkImpTest, ShowOfAReadyAdDeliversItsOutcomeOnceOnTheMainThread) {
    struct Case {
        const char* name;
        Ads::ShowOutcome show;
        const char* outcome;
        Strings lines;
    };
    const std::string info = kShopInfo;
    // In the first row the close follows the reward, yet the answer stays a single "true": the
    // reward has already used the callback. A close with no reward before it answers "false". A
    // play failure logs its message as a quoted JSON text and leaves out the code.
    const Case cases[] = {
        {"reward then close",
         Ads::ShowOutcome::RewardThenClose(),
         "true",
         {"Developer onAdVideoStartEvent------->" + info, "Developer onAdVideoEndEvent------->" + info,
          "Developer onReward------->" + info, "Developer onAdVideoClosedEvent------->" + info}},
        {"close without reward",
         Ads::ShowOutcome::CloseWithoutReward(),
         "false",
         {"Developer onAdVideoStartEvent------->" + info, "Developer onAdVideoClosedEvent------->" + info}},
        {"play failure",
         Ads::ShowOutcome::PlayFailure(Text(u"5"), Text(u"codec \"x\"")),
         "false",
         {R"(Developer onAdVideoPlayFail------->"codec \"x\"")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script::Reset();
        // Reset drops the event subscriptions, so they must be made again for each case. Without
        // this no outcome would arrive.
        ad->InitCallBack();
        log.Clear();
        Script::SetReady(Text(u"rv"), true);
        Script::NextShow(c.show);
        Answers shown;
        ad->ShowVideo(shown.Callback(), 7, Text(u"Ann"), Text(u"shop"), Text(u"rv"));
        EXPECT_TRUE(shown.Get().empty()) << "outcomes wait for the main thread's update step";
        Settle();
        EXPECT_EQ(shown.Get(), Strings{c.outcome});
        EXPECT_EQ(log.Messages(), c.lines);
        EXPECT_EQ(Script::Calls(),
                  (Strings{R"(RewardedVideo.IsReady("rv"))", R"(RewardedVideo.Show("rv", {"Scenario":"shop"}))"}));

        // Later outcome events find no callback waiting.
        Script::Raise(Ads::RewardedVideoEvent::Rewarded, Text(u"rv"));
        Script::Raise(Ads::RewardedVideoEvent::Closed, Text(u"rv"));
        Settle();
        EXPECT_EQ(shown.Get(), Strings{c.outcome});
    }
}

TEST_F(AdSdkImpTest, ShowWithoutAReadyAdLoadsOneFirstAndShowsItOrAnswersFalse) {
    struct Case {
        const char* name;
        Ads::LoadOutcome load;
        Strings calls;
        const char* outcome;
        const char* loadLine;
    };
    // Readiness is asked twice, once by the show and once by the load it falls back to. The
    // largest 64-bit user number shows that it is written as unsigned; a signed conversion would
    // give -1.
    const Strings asked = {R"(RewardedVideo.IsReady("rv"))", R"(RewardedVideo.IsReady("rv"))",
                           R"(RewardedVideo.Load("rv", {"UserId":"18446744073709551615","UserExtraData":"Ann"}))"};
    Strings shownToo = asked;
    shownToo.push_back(R"(RewardedVideo.Show("rv", {"Scenario":"shop"}))");
    // The first row scripts no show, so the default play rewards the viewer. In the second row the
    // failed load answers "false" and no Show is recorded.
    const Case cases[] = {
        {"loaded", Ads::LoadOutcome::Success(), shownToo, "true", "Developer callback onAdLoad :rv"},
        {"load failure", Ads::LoadOutcome::Failure(Text(u"4001"), Text(u"no fill")), asked, "false",
         "Developer callback onAdLoadFail :rv--erg.code:4001--msg:no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script::Reset();
        ad->InitCallBack();
        log.Clear();
        Script::NextLoad(c.load);
        Answers shown;
        ad->ShowVideo(shown.Callback(), UINT64_MAX, Text(u"Ann"), Text(u"shop"), Text(u"rv"));
        Settle();
        EXPECT_EQ(Script::Calls(), c.calls);
        EXPECT_EQ(shown.Get(), Strings{c.outcome});
        ASSERT_FALSE(log.Messages().empty());
        // The first line alone is compared, because a loaded ad goes on to log its play events.
        EXPECT_EQ(log.Messages().front(), c.loadLine);
    }
}

TEST_F(AdSdkImpTest, TheStoredLoadCallbackAnswersOneLoadResultOnly) {
    // The show-after-load step has shown its ad; the video plays until released.
    Script::NextShow(Ads::ShowOutcome::RewardThenClose(When::OnRelease));
    Answers shown;
    ad->ShowVideo(shown.Callback(), 1, Text(u"Ann"), Text(u"shop"), Text(u"rv"));
    // The load answer and the Show it triggers need no update step, so waiting for the SDK is
    // enough. The outcome itself is still held.
    Script::WaitIdle();
    ASSERT_EQ(CallsOf("RewardedVideo.Show").size(), 1u);

    // Other load results while it plays: a native load failure, another placement's rewarded results.
    Script::Raise(Ads::NativeAdEvent::LoadFailed, Text(u"n"), Text(u"9"), Text(u"none"));
    Script::Raise(Ads::RewardedVideoEvent::Loaded, Text(u"other"));
    Script::Raise(Ads::RewardedVideoEvent::LoadFailed, Text(u"other"), Text(u"1"), Text(u"x"));
    Settle();
    EXPECT_TRUE(shown.Get().empty());
    EXPECT_EQ(CallsOf("RewardedVideo.Show").size(), 1u) << "the finished step must not show again";
    const Strings lines = log.Messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Developer callback onAdLoadFail :n--erg.code:9--msg:none"),
              lines.end());

    Script::Release();
    Settle();
    EXPECT_EQ(shown.Get(), Strings{"true"}) << "the viewer's reward is delivered";
}

TEST_F(AdSdkImpTest, ANativeLoadFailureIsLoggedButAnswersNoRewardedLoad) {
    // The held load keeps its callback stored while a native failure passes through. That failure
    // is logged in the same form as a rewarded one but must not use up the callback.
    Script::NextLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Answers loaded;
    ad->LoadVideo(loaded.Callback(), 1, Text(u"A"), Text(u"rv"));
    Script::Raise(Ads::NativeAdEvent::LoadFailed, Text(u"n"), Text(u"9"), Text(u"none"));
    Script::WaitIdle();
    EXPECT_TRUE(loaded.Get().empty());
    EXPECT_EQ(log.Messages(), Strings{"Developer callback onAdLoadFail :n--erg.code:9--msg:none"});

    Script::Release();
    Script::WaitIdle();
    // Answers adds "off main" when the callback ran on a thread other than the main one.
    EXPECT_EQ(loaded.Get(), Strings{"true off main"}) << "the rewarded load's own result still answers it";
}

TEST_F(AdSdkImpTest, LoadOfAReadyAdAnswersAtOnceAndLeavesTheStoredCallbackInPlace) {
    Script::NextLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Answers first, second;
    ad->LoadVideo(first.Callback(), 1, Text(u"A"), Text(u"p1"));
    Script::SetReady(Text(u"p2"), true);
    // p2 is ready, so it is answered on the calling thread and no load is sent. Had this call
    // replaced the stored callback, the later success of p1 would have answered second instead of
    // first.
    ad->LoadVideo(second.Callback(), 2, Text(u"B"), Text(u"p2"));
    EXPECT_EQ(second.Get(), Strings{"true"});
    Script::Release();
    Script::WaitIdle();
    EXPECT_EQ(first.Get(), Strings{"true off main"}) << "load answers run on the SDK's thread";
    EXPECT_EQ(CallsOf("RewardedVideo.Load").size(), 1u);
}

TEST_F(AdSdkImpTest, ShowAfterLoadSetsItsScenarioOverTheOneAnotherShowLeft) {
    Script::NextLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Answers first, second;
    ad->ShowVideo(first.Callback(), 1, Text(u"A"), Text(u"quest"), Text(u"p1"));
    Script::SetReady(Text(u"p2"), true);
    // Scripted outcomes go to shows in the order they reach the SDK. This one is used by p2,
    // because p1 is still waiting for its load; p1 later gets the default reward.
    Script::NextShow(Ads::ShowOutcome::CloseWithoutReward());
    ad->ShowVideo(second.Callback(), 2, Text(u"B"), Text(u"shop"), Text(u"p2"));
    // Settling before the release lets the close of p2 use up the one stored outcome callback, so
    // the later reward of p1 finds none.
    Settle();
    Script::Release();
    Settle();
    EXPECT_EQ(CallsOf("RewardedVideo.Show"), (Strings{R"(RewardedVideo.Show("p2", {"Scenario":"shop"}))",
                                                      R"(RewardedVideo.Show("p1", {"Scenario":"quest"}))"}));
    EXPECT_EQ(second.Get(), Strings{"false"});
    EXPECT_TRUE(first.Get().empty()) << "the second show replaced the first one's callback";
}

TEST_F(AdSdkImpTest, ASecondShowBeforeTheFirstOutcomeTakesOverTheOutcome) {
    Script::SetReady(Text(u"p1"), true);
    Script::SetReady(Text(u"p2"), true);
    Script::NextShow(Ads::ShowOutcome::RewardThenClose(When::OnRelease));
    Script::NextShow(Ads::ShowOutcome::CloseWithoutReward(When::OnRelease));
    Answers first, second;
    ad->ShowVideo(first.Callback(), 1, Text(u"A"), Text(u"s"), Text(u"p1"));
    ad->ShowVideo(second.Callback(), 2, Text(u"B"), Text(u"s"), Text(u"p2"));
    // Held outcomes come in the order of the shows, so the reward of p1 arrives first. The stored
    // callback is by then the second show's, which therefore gets "true"; the close of p2 finds
    // nothing to answer.
    Script::Release();
    Settle();
    EXPECT_TRUE(first.Get().empty());
    EXPECT_EQ(second.Get(), Strings{"true"}) << "the first outcome to arrive wins";
}

TEST_F(AdSdkImpTest, EverySubscriptionRunsItsHandlerAndRemovalTakesOneSubscriptionAway) {
    // The fixture has already subscribed once, so this adds a second subscription and every event
    // below is handled twice.
    ad->InitCallBack();
    Script::SetReady(Text(u"rv"), true);
    Answers shown;
    ad->ShowVideo(shown.Callback(), 1, Text(u"A"), Text(u"shop"), Text(u"rv"));
    Script::Raise(Ads::RewardedVideoEvent::Clicked, Text(u"rv"));
    Script::Raise(Ads::NativeAdEvent::Impressed, Text(u"n"));
    Settle();
    EXPECT_EQ(shown.Get(), Strings{"true"}) << "two deliveries, the second finds nothing";
    const std::string info = kShopInfo;
    // The lines come in pairs because both subscriptions handle one event before the next event is
    // delivered.
    EXPECT_EQ(log.Messages(),
              (Strings{"Developer onAdVideoStartEvent------->" + info, "Developer onAdVideoStartEvent------->" + info,
                       "Developer onAdVideoEndEvent------->" + info, "Developer onAdVideoEndEvent------->" + info,
                       "Developer onReward------->" + info, "Developer onReward------->" + info,
                       "Developer onAdVideoClosedEvent------->" + info, "Developer onAdVideoClosedEvent------->" + info,
                       "Developer callback onAdClick :rv", "Developer callback onAdClick :rv",
                       "Developer onAdImpressed------:n", "Developer onAdImpressed------:n"}));

    // The value is the number of subscriptions left after this pass's removal: two become one,
    // then none.
    for (std::size_t left : {1u, 0u}) {
        SCOPED_TRACE(left);
        ad->RemoveCallBack();
        log.Clear();
        Script::Raise(Ads::RewardedVideoEvent::Clicked, Text(u"rv"));
        Script::Raise(Ads::NativeAdEvent::Clicked, Text(u"n"));
        Settle();
        // Builds that many copies of the line: one click line per source in the first pass, an
        // empty list in the second.
        Strings expected(left, "Developer callback onAdClick :rv");
        expected.insert(expected.end(), left, "Developer callback onAdClick :n");
        EXPECT_EQ(log.Messages(), expected);
    }
}

}  // namespace
}  // namespace AdSdkTest
