/*
 * Connects the handlers of AdSdkImp to the SDK's events and disconnects them again. Each Visit
 * method is one table of event and handler pairs, and the Subscribe or Unsubscribe action passed
 * in decides what happens to each row. Sharing the table keeps both directions in step, since a
 * row added there is both subscribed and removed.
 */
#include "launcher/AdSdkImp.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/RewardedVideo.h"

namespace AOT::Base {

namespace {

using Handler = Ads::AdEventHandler<Ads::AdEventArgs>;
using ErrorHandler = Ads::AdEventHandler<Ads::AdErrorEventArgs>;

constexpr auto Subscribe = [](auto& event, auto handler) { event.Add(std::move(handler)); };
// Each visit builds new handler objects, so removal relies on Remove matching a handler by its
// method and instance and not by object identity.
constexpr auto Unsubscribe = [](auto& event, const auto& handler) { event.Remove(handler); };

}  // namespace

// The template can be defined here and not in the header because its callers are in this file.
template <typename Visit>
void AdSdkImp::VisitRewardedRows(Visit&& visit) {
    const auto self = Self();
    auto& events = *Ads::RewardedVideo::Events();
    visit(events.loaded, Handler::Of<&AdSdkImp::onAdLoad>(self));
    visit(events.loadFailed, ErrorHandler::Of<&AdSdkImp::onAdLoadFail>(self));
    visit(events.playStarted, Handler::Of<&AdSdkImp::onAdVideoStartEvent>(self));
    visit(events.playEnded, Handler::Of<&AdSdkImp::onAdVideoEndEvent>(self));
    visit(events.playFailed, ErrorHandler::Of<&AdSdkImp::onAdVideoPlayFail>(self));
    visit(events.clicked, Handler::Of<&AdSdkImp::onAdClick>(self));
    visit(events.rewarded, Handler::Of<&AdSdkImp::onReward>(self));
    visit(events.closed, Handler::Of<&AdSdkImp::onAdVideoClosedEvent>(self));
}

template <typename Visit>
void AdSdkImp::VisitNativeRows(Visit&& visit) {
    const auto self = Self();
    auto& events = *Ads::NativeAd::Events();
    visit(events.loaded, Handler::Of<&AdSdkImp::OnNativeAdLoad>(self));
    visit(events.loadFailed, ErrorHandler::Of<&AdSdkImp::onNativeAdLoadFail>(self));
    visit(events.impressed, Handler::Of<&AdSdkImp::onAdImpressed>(self));
    // Native clicks share onAdClick with the rewarded videos, so both write the same log line.
    visit(events.clicked, Handler::Of<&AdSdkImp::onAdClick>(self));
}

void AdSdkImp::InitCallBack() {
    VisitRewardedRows(Subscribe);
    InitNativeAd();
}

void AdSdkImp::RemoveCallBack() {
    VisitRewardedRows(Unsubscribe);
    RemoveNativeCallBack();
}

void AdSdkImp::InitNativeAd() { VisitNativeRows(Subscribe); }

void AdSdkImp::RemoveNativeCallBack() { VisitNativeRows(Unsubscribe); }

}  // namespace AOT::Base
