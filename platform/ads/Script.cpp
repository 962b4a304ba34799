#include "platform/ads/Script.h"

#include <utility>

#include "platform/ads/EventThread.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/ads/SdkState.h"

namespace Ads {

namespace {

using Detail::EventThread;
using Detail::SdkState;

template <typename Events>
void ClearAll(Events& e) {
    e.loaded.Clear();
    e.loadFailed.Clear();
    e.clicked.Clear();
}

Core::Ref<CallbackInfo> Info(const Core::String& placementId) {
    return Core::New<CallbackInfo>(placementId, Core::String(u""), 0.0);
}

// Runs `edit` on the SDK's state with its lock held and gives back what it gives.
template <typename Edit>
auto WithState(Edit&& edit) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    return edit(state);
}

}  // namespace

void Script::Reset() {
    EventThread::Get().WaitIdle();
    WithState([](SdkState& state) { state.Reset(); });
    auto& rewarded = *RewardedVideo::Events();
    ClearAll(rewarded);
    rewarded.playStarted.Clear();
    rewarded.playEnded.Clear();
    rewarded.playFailed.Clear();
    rewarded.rewarded.Clear();
    rewarded.closed.Clear();
    auto& native = *NativeAd::Events();
    ClearAll(native);
    native.impressed.Clear();
}

void Script::NextInit(InitOutcome outcome) {
    WithState([&](SdkState& state) { state.inits.push_back(std::move(outcome)); });
}

void Script::NextLoad(LoadOutcome outcome) {
    WithState([&](SdkState& state) { state.loads.push_back(std::move(outcome)); });
}

void Script::NextNativeLoad(LoadOutcome outcome) {
    WithState([&](SdkState& state) { state.nativeLoads.push_back(std::move(outcome)); });
}

void Script::NextShow(ShowOutcome outcome) {
    WithState([&](SdkState& state) { state.shows.push_back(std::move(outcome)); });
}

void Script::SetLocation(std::int32_t location, When when) {
    WithState([&](SdkState& state) {
        state.location = location;
        state.locationWhen = when;
    });
}

void Script::SetConsentLevel(std::int32_t level) {
    WithState([&](SdkState& state) { state.consentLevel = level; });
}

void Script::SetReady(const Core::String& placementId, bool ready) {
    WithState([&](SdkState& state) {
        if (ready)
            state.ready.insert(std::u16string(placementId.View()));
        else
            state.ready.erase(std::u16string(placementId.View()));
    });
}

void Script::Raise(RewardedVideoEvent event, const Core::String& placementId, const Core::String& errorCode,
                   const Core::String& errorMessage) {
    EventThread::Get().Post([=] {
        const auto& e = *RewardedVideo::Events();
        const Core::Object sender(RewardedVideo::Events());
        const auto args = Core::New<AdEventArgs>(placementId, Info(placementId));
        const auto error = Core::New<AdErrorEventArgs>(placementId, Info(placementId), errorCode, errorMessage);
        switch (event) {
            case RewardedVideoEvent::Loaded:
                return e.loaded.Raise(sender, args);
            case RewardedVideoEvent::LoadFailed:
                return e.loadFailed.Raise(sender, error);
            case RewardedVideoEvent::PlayStarted:
                return e.playStarted.Raise(sender, args);
            case RewardedVideoEvent::PlayEnded:
                return e.playEnded.Raise(sender, args);
            case RewardedVideoEvent::PlayFailed:
                return e.playFailed.Raise(sender, error);
            case RewardedVideoEvent::Clicked:
                return e.clicked.Raise(sender, args);
            case RewardedVideoEvent::Rewarded:
                return e.rewarded.Raise(sender, args);
            case RewardedVideoEvent::Closed:
                return e.closed.Raise(sender, args);
        }
    });
}

void Script::Raise(NativeAdEvent event, const Core::String& placementId, const Core::String& errorCode,
                   const Core::String& errorMessage) {
    EventThread::Get().Post([=] {
        const auto& e = *NativeAd::Events();
        const Core::Object sender(NativeAd::Events());
        const auto args = Core::New<AdEventArgs>(placementId, Info(placementId));
        switch (event) {
            case NativeAdEvent::Loaded:
                return e.loaded.Raise(sender, args);
            case NativeAdEvent::LoadFailed:
                return e.loadFailed.Raise(
                    sender, Core::New<AdErrorEventArgs>(placementId, Info(placementId), errorCode, errorMessage));
            case NativeAdEvent::Impressed:
                return e.impressed.Raise(sender, args);
            case NativeAdEvent::Clicked:
                return e.clicked.Raise(sender, args);
        }
    });
}

void Script::Release() {
    EventThread::Get().Post(WithState([](SdkState& state) { return std::exchange(state.held, {}); }));
}

void Script::WaitIdle() { EventThread::Get().WaitIdle(); }

std::vector<std::string> Script::Calls() {
    return WithState([](SdkState& state) { return state.calls; });
}

void Script::ClearCalls() {
    WithState([&](SdkState& state) { state.calls.clear(); });
}

}  // namespace Ads
