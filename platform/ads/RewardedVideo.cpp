#include "platform/ads/RewardedVideo.h"

#include "platform/ads/SdkState.h"

namespace Ads {

namespace {

using Detail::SdkState;

constexpr double kRevenue = 0.02;

Core::Object Sender() { return Core::Object(RewardedVideo::Events()); }

Core::Ref<AdEventArgs> Args(const Core::String& placementId, const Core::String& scenario) {
    return Core::New<AdEventArgs>(placementId, Core::New<CallbackInfo>(placementId, scenario, kRevenue));
}

Core::Ref<AdErrorEventArgs> ErrorArgs(const Core::String& placementId, const Core::String& scenario,
                                      const Core::String& code, const Core::String& message) {
    return Core::New<AdErrorEventArgs>(placementId, Core::New<CallbackInfo>(placementId, scenario, kRevenue), code,
                                       message);
}

// The events of one show, raised in a row.
void Play(const ShowOutcome& outcome, const Core::String& placementId, const Core::String& scenario) {
    const auto& events = *RewardedVideo::Events();
    switch (outcome.kind) {
        case ShowOutcome::Kind::RewardThenClose:
            events.playStarted.Raise(Sender(), Args(placementId, scenario));
            events.playEnded.Raise(Sender(), Args(placementId, scenario));
            events.rewarded.Raise(Sender(), Args(placementId, scenario));
            events.closed.Raise(Sender(), Args(placementId, scenario));
            break;
        case ShowOutcome::Kind::CloseWithoutReward:
            events.playStarted.Raise(Sender(), Args(placementId, scenario));
            events.closed.Raise(Sender(), Args(placementId, scenario));
            break;
        case ShowOutcome::Kind::PlayFailure:
            events.playFailed.Raise(Sender(),
                                    ErrorArgs(placementId, scenario, outcome.errorCode, outcome.errorMessage));
            break;
    }
}

}  // namespace

bool RewardedVideo::IsReady(const Core::String& placementId) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("RewardedVideo.IsReady(" + Detail::Quoted(placementId) + ")");
    return state.ready.contains(std::u16string(placementId.View()));
}

void RewardedVideo::Load(const Core::String& placementId, const Core::Ref<Map>& extra) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("RewardedVideo.Load(" + Detail::Quoted(placementId) + ", " + Detail::TextMapJson(extra) + ")");
    const LoadOutcome outcome = Detail::TakeNext(state.loads);
    state.Schedule(outcome.when, [placementId, outcome] {
        if (outcome.succeeds) {
            {
                auto& s = SdkState::Get();
                std::lock_guard lock(s.mutex);
                s.ready.insert(std::u16string(placementId.View()));
            }
            Events()->loaded.Raise(Sender(), Args(placementId, {}));
        } else {
            Events()->loadFailed.Raise(Sender(), ErrorArgs(placementId, {}, outcome.errorCode, outcome.errorMessage));
        }
    });
}

void RewardedVideo::Show(const Core::String& placementId, const Core::Ref<Map>& extra) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("RewardedVideo.Show(" + Detail::Quoted(placementId) + ", " + Detail::TextMapJson(extra) + ")");
    const Core::String scenario = Detail::ScenarioOf(extra);
    if (state.ready.erase(std::u16string(placementId.View())) == 0) {
        state.Schedule(When::Now, [placementId, scenario] {
            Play(ShowOutcome::PlayFailure(Core::String(u"not_ready"), Core::String(u"no ad is ready to show")),
                 placementId, scenario);
        });
        return;
    }
    const ShowOutcome outcome = Detail::TakeNext(state.shows);
    state.Schedule(outcome.when, [outcome, placementId, scenario] { Play(outcome, placementId, scenario); });
}

const Core::Ref<RewardedVideoEvents>& RewardedVideo::Events() {
    static const Core::Ref<RewardedVideoEvents> events = Core::New<RewardedVideoEvents>();
    return events;
}

}  // namespace Ads
