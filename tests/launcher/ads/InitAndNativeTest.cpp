/*
 * Drives AdSdkImp's initialisation and native-ad operations against the scripted ad SDK, and
 * checks the problem texts of AdSdkSettings separately. The fixture tests queue answers in Script,
 * call the object under test, then let the SDK catch up with WaitIdle before comparing recorded
 * calls and log lines. An answer marked OnRelease is held until Release, which lets a test act
 * between a request and its answer. The getInstance race and the settings table need no scripted
 * SDK and so do without the fixture.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "launcher/AdSdkSettings.h"
#include "platform/ads/Sdk.h"
#include "tests/launcher/ads/AdSdkImpFixture.h"

namespace AdSdkTest {
namespace {

using Ads::Script;
using Ads::When;
using AOT::Base::AdSdkImp;

// The calls expected from one InitSDK, in order. The consent calls are left out because they
// depend on the location answer; each case appends its own.
Strings InitCalls() {
    return {R"(Sdk.SetChannel(""))", "Sdk.SetDebugLog(false)", "Sdk.RequestUserLocation(listener)",
            std::string(R"(Sdk.Init(")") + kAppKid + R"(", ")" + kAppKey + R"(", listener))"};
}

TEST_F(AdSdkImpTest, InitSdkAsksForConsentOnlyForUsersInTheEuWhoHaveNotDecided) {
    struct Case {
        const char* name;
        std::int32_t location;
        std::int32_t consent;
        Strings consentCalls;
    };
    // The last two rows script an undecided user as well, yet expect no consent call at all: the
    // location is tested first, and the level is not even read outside the EU.
    const Case cases[] = {
        {"EU, undecided",
         Ads::Sdk::LocationInEu,
         Ads::Sdk::ConsentUndecided,
         {"Sdk.ConsentLevel()", "Sdk.ShowConsentPrompt()"}},
        {"EU, decided", Ads::Sdk::LocationInEu, Ads::Sdk::ConsentNonPersonalized, {"Sdk.ConsentLevel()"}},
        {"outside the EU", Ads::Sdk::LocationOutsideEu, Ads::Sdk::ConsentUndecided, {}},
        {"unknown", Ads::Sdk::LocationUnknown, Ads::Sdk::ConsentUndecided, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script::Reset();
        log.Clear();
        // Holding the location answer keeps the order of calls fixed. Answered at once, it could
        // put the consent calls between RequestUserLocation and Init, and the exact comparison
        // below would depend on timing.
        Script::SetLocation(c.location, When::OnRelease);
        Script::SetConsentLevel(c.consent);
        ad->InitSDK();
        Script::Release();
        Script::WaitIdle();
        Strings calls = InitCalls();
        calls.insert(calls.end(), c.consentCalls.begin(), c.consentCalls.end());
        EXPECT_EQ(Script::Calls(), calls);
        // The init result is logged first because the location answer is held until InitSDK has
        // returned.
        EXPECT_EQ(log.Messages(), (Strings{"Developer Develop callback SDK initSuccess",
                                           "Developer callback didGetUserLocation(): " + std::to_string(c.location)}));
    }
}

TEST_F(AdSdkImpTest, InitResultsSetTheProcessWideFlagOnceAndNeverLogTheSettings) {
    const auto instance = AdSdkImp::getInstance();
    // The flag belongs to the process-wide object and may already be set by an earlier test, so
    // the failure is checked against the value found here, not against false.
    const bool before = instance->IsInitSuccess;
    Script::NextInit(Ads::InitOutcome::Failure(Core::String(u"bad key")));
    ad->InitSDK();
    Script::WaitIdle();
    EXPECT_EQ(instance->IsInitSuccess, before) << "a failure changes nothing";
    // The scripted failure is used up by the first call, so this one gets the default answer,
    // success.
    ad->InitSDK();
    Script::WaitIdle();
    EXPECT_TRUE(instance->IsInitSuccess) << "the result goes to getInstance's object";
    Script::NextInit(Ads::InitOutcome::Failure(Core::String(u"later")));
    ad->InitSDK();
    Script::WaitIdle();
    EXPECT_TRUE(instance->IsInitSuccess);

    const Strings lines = log.Messages();
    // Three InitSDK calls give three different results, so each line must occur exactly once; a
    // doubled or lost answer changes a count.
    for (const char* line : {"Developer callback SDK initFail:bad key", "Developer Develop callback SDK initSuccess",
                             "Developer callback SDK initFail:later"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kAppKid), std::string::npos) << line;
        EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
    }
}

TEST(AdSdkImpInstanceTest, FirstCallsFromTwoThreadsAtOnceGetTheSameInstance) {
    // Each thread counts down and then waits, so neither calls getInstance until both are running
    // and the calls overlap as closely as possible.
    std::latch start(2);
    // Each variable is written by one thread and read after both joins, so no lock is needed.
    Core::Ref<AdSdkImp> a, b;
    std::thread first([&] {
        start.arrive_and_wait();
        a = AdSdkImp::getInstance();
    });
    std::thread second([&] {
        start.arrive_and_wait();
        b = AdSdkImp::getInstance();
    });
    first.join();
    second.join();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, AdSdkImp::getInstance());
}

TEST(AdSdkSettingsTest, AnUnsetOrMalformedSettingIsNamedWithoutItsValue) {
    const std::string kid = kAppKid, key = kAppKey;
    const std::string unsetKid = "The build setting APPKID is not set; the ad SDK is not initialised";
    const std::string badKid =
        "The build setting APPKID is not 14 lowercase hexadecimal characters; the ad SDK is not initialised";
    const std::string unsetKey = "The build setting APPKEY is not set; the ad SDK is not initialised";
    const std::string badKey =
        "The build setting APPKEY is not 33 lowercase hexadecimal characters; the ad SDK is not initialised";
    struct Case {
        std::string kid, key, problem;
    };
    // APPKID is checked before APPKEY, so two empty settings report the first alone. The literals
    // have the right length and fail on a single character: fourteen with upper case, a g or a
    // quote, and thirty-three with one capital F.
    const Case cases[] = {
        {kid, key, ""},
        {"", key, unsetKid},
        {"", "", unsetKid},
        {kid.substr(1), key, badKid},
        {kid + "0", key, badKid},
        {"0123456789ABCD", key, badKid},
        {"0123456789abcg", key, badKid},
        {"0123456789abc\"", key, badKid},
        {kid, "", unsetKey},
        {kid, key.substr(1), badKey},
        {kid, key + "a", badKey},
        {kid, "0123456789abcdef0123456789abcdeF0", badKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kid + " / " + c.key);
        const Core::String problem = AOT::Base::AdSdkSettings{c.kid, c.key}.Problem();
        // A good pair gives a null string, not an empty one. ToUtf8 turns null into empty text, so
        // the next check alone could not tell them apart.
        EXPECT_EQ(problem.IsNull(), c.problem.empty());
        EXPECT_EQ(problem.ToUtf8(), c.problem);
    }
}

TEST_F(AdSdkImpTest, NativeShowTwiceRendersOnceWithTheSecondLayoutAndCloseCleansThatView) {
    ad->CloseNativeAd(Text(u"n"));
    EXPECT_TRUE(Script::Calls().empty()) << "nothing to clean before any render";

    // Both loads are held so that the second show replaces the layout of the first before either
    // success arrives.
    Script::NextNativeLoad(Ads::LoadOutcome::Success(When::OnRelease));
    Script::NextNativeLoad(Ads::LoadOutcome::Success(When::OnRelease));
    ad->ShowNativeTmplAd(Text(u"n"), 1, 2, 3, 4, Text(u"#111"), Text(u"#222"), 10, true, false, Text(u"first"), true);
    ad->ShowNativeTmplAd(Text(u"n"), 5, 6, 7, 8, Text(u"#333"), Text(u"#444"), 11, false, true, Text(u"second"), false);
    Script::Release();
    Script::WaitIdle();
    const std::string item =
        R"({"x":5,"y":6,"width":7,"height":8,"backgroundColor":"#333","textColor":"#444","textSize":11,"usesPixel":false,"isCustomClick":true})";
    // Two loads succeed but one render follows. The first success takes the waiting layout, by
    // then the second show's (width 7, scenario "second"), and the second success finds none left.
    EXPECT_EQ(Script::Calls(),
              (Strings{R"(NativeAd.Load("n", {"native_ad_size":{"width":3,"height":4,"usesPixel":true}}))",
                       R"(NativeAd.Load("n", {"native_ad_size":{"width":7,"height":8,"usesPixel":false}}))",
                       R"(NativeAd.Render("n", view#1 {"parent":)" + item + R"(,"mainImage":)" + item +
                           R"(}, {"Scenario":"second"}))"}));
    EXPECT_EQ(log.Messages(), (Strings{"Developer OnNativeAdLoad------:n", "Developer OnNativeAdLoad------:n",
                                       "Developer onAdImpressed------:n"}));

    ad->CloseNativeAd(Text(u"n"));
    EXPECT_EQ(Script::Calls().back(), R"(NativeAd.CleanView("n", view#1))");

    // A close before the load succeeds drops the render; the last view is still the one cleaned.
    Script::ClearCalls();
    Script::NextNativeLoad(Ads::LoadOutcome::Success(When::OnRelease));
    ad->ShowNativeTmplAd(Text(u"n"), 1, 2, 3, 4, Text(u"#111"), Text(u"#222"), 10, true, false, Text(u"third"), true);
    ad->CloseNativeAd(Text(u"n"));
    Script::Release();
    Script::WaitIdle();
    EXPECT_EQ(CallsOf("NativeAd.Render"), Strings{});
    // The view was already cleaned by the earlier close, but it stays remembered until another
    // render, so this close cleans view#1 again.
    EXPECT_EQ(CallsOf("NativeAd.CleanView"), Strings{R"(NativeAd.CleanView("n", view#1))"});
}

TEST_F(AdSdkImpTest, ANativeLoadAskedForByTheLoadedCallbackKeepsItsOwnCallback) {
    // Atomic because the callbacks run on the SDK's thread.
    std::atomic<int> first = 0;
    std::atomic<int> second = 0;
    // The inner load stores its callback while the outer one is still running. Clearing the stored
    // callback after running it, instead of before, would wipe the new one and leave second at 0.
    ad->LoadNativeAd(Text(u"n"), 1, 2, Text(u""), false, [&] {
        ++first;
        ad->LoadNativeAd(Text(u"n"), 3, 4, Text(u""), false, [&] { ++second; });
    });
    Script::WaitIdle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the second load's success runs the callback stored during the first";
    EXPECT_EQ(CallsOf("NativeAd.Load").size(), 2u);
}

}  // namespace
}  // namespace AdSdkTest
