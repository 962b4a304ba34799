// A running application, a captured log and a fresh ad wrapper subscribed to the stand-in SDK's events.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "launcher/AdSdkImp.h"
#include "platform/ads/Script.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "tests/launcher/ads/Answers.h"

namespace AdSdkTest {

using Strings = std::vector<std::string>;

// The test values of the build settings (see CMakeLists.txt).
inline constexpr const char* kAppKid = "0123456789abcd";
inline constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef0";

// The callback information of a show of placement "rv" in scenario "shop", as the wrapper logs it.
inline constexpr const char* kShopInfo =
    R"({"network":"stand-in","placement":"rv","scenario":"shop","revenue":0.02,"currency":"USD"})";

inline Core::String Text(const char16_t* text) { return Core::String(text); }

class AdSdkImpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ads::Script::Reset();
        ad->IsInitSuccess = true;
        ad->InitCallBack();
    }
    void TearDown() override { Ads::Script::Reset(); }

    // Lets everything raised so far arrive: waits for the SDK's thread, then runs one frame.
    void Settle() {
        Ads::Script::WaitIdle();
        app.Step(0.1);
    }
    // The recorded SDK calls that start with `prefix`.
    static Strings CallsOf(const std::string& prefix) {
        Strings found;
        for (const auto& call : Ads::Script::Calls())
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }

    Engine::Application app;
    Engine::LogCapture log;
    Core::Ref<AOT::Base::AdSdkImp> ad = Core::New<AOT::Base::AdSdkImp>();
};

}  // namespace AdSdkTest
