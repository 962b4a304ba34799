/*
 * Each call locks the shared state and records itself before anything else, so the record keeps
 * the order in which calls took the lock. Results for a listener leave as closures through
 * Schedule, to run on the event thread or wait for a release; the consent level is returned
 * directly.
 */
#include "platform/ads/Sdk.h"

#include "platform/ads/SdkState.h"

namespace Ads {

namespace {

using Detail::SdkState;

std::string Listener(const Core::Ref<Core::RefObject>& listener) { return listener ? "listener" : "null"; }

}  // namespace

void Sdk::SetChannel(const Core::String& channel) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("Sdk.SetChannel(" + Detail::Quoted(channel) + ")");
}

void Sdk::SetDebugLog(bool enabled) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record(std::string("Sdk.SetDebugLog(") + (enabled ? "true" : "false") + ")");
}

void Sdk::RequestUserLocation(const Core::Ref<ILocationListener>& listener) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("Sdk.RequestUserLocation(" + Listener(listener) + ")");
    // A request without a listener is still recorded; only the answer is dropped.
    if (!listener) return;
    // The location is copied now, so a later SetLocation does not change an answer already held.
    state.Schedule(state.locationWhen,
                   [listener, location = state.location] { listener->didGetUserLocation(location); });
}

std::int32_t Sdk::ConsentLevel() {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("Sdk.ConsentLevel()");
    return state.consentLevel;
}

void Sdk::ShowConsentPrompt() {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("Sdk.ShowConsentPrompt()");
}

void Sdk::Init(const Core::String& appId, const Core::String& appKey, const Core::Ref<IInitListener>& listener) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("Sdk.Init(" + Detail::Quoted(appId) + ", " + Detail::Quoted(appKey) + ", " + Listener(listener) + ")");
    // Taken before the listener check, so a call with a null listener also uses up one scripted
    // answer.
    const InitOutcome outcome = Detail::TakeNext(state.inits);
    if (!listener) return;
    state.Schedule(outcome.when, [listener, outcome] {
        if (outcome.succeeds)
            listener->initSuccess();
        else
            listener->initFail(outcome.message);
    });
}

}  // namespace Ads
