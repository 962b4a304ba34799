/*
 * Checks AdSdkImp in a build that lacks one setting: InitSDK logs a single error and sends nothing
 * to the SDK, so the success flag stays false and later rewarded calls are refused. The steps
 * build on each other, as the load and show rely on the state the failed InitSDK left.
 */
#include <gtest/gtest.h>

#include "launcher/AdSdkImp.h"
#include "platform/ads/Script.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {

using Strings = std::vector<std::string>;

// This binary is built with a good APPKID and no APPKEY.
TEST(UnsetAdSdkSettingTest, InitSdkWritesOneErrorLineNamingTheSettingAndRewardedCallsAnswerFalse) {
    Engine::Application app;
    Engine::LogCapture log;
    Ads::Script::Reset();
    const auto ad = AOT::Base::AdSdkImp::getInstance();
    ad->InitCallBack();
    ad->InitSDK();
    Ads::Script::WaitIdle();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              Strings{"The build setting APPKEY is not set; the ad SDK is not initialised"});
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(Ads::Script::Calls().empty()) << "nothing is initialised";
    EXPECT_FALSE(ad->IsInitSuccess);

    log.Clear();
    Strings answers;
    ad->LoadVideo([&](bool loaded) { answers.push_back(loaded ? "load true" : "load false"); }, 1, Core::String(u"Ann"),
                  Core::String(u"rv"));
    ad->ShowVideo([&](bool rewarded) { answers.push_back(rewarded ? "show true" : "show false"); }, 1,
                  Core::String(u"Ann"), Core::String(u"shop"), Core::String(u"rv"));
    // No wait is needed: both refusals run inside the calls, on this thread.
    EXPECT_EQ(answers, (Strings{"load false", "show false"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (Strings{"未初始化成功", "未初始化成功"}));
    EXPECT_TRUE(Ads::Script::Calls().empty());
    // Drops the subscription made by InitCallBack.
    Ads::Script::Reset();
}

}  // namespace
