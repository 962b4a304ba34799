// What the SDK knows between calls: the script of its answers, ready ads, held events, the call record.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/Script.h"
#include "platform/ads/Sdk.h"
#include "platform/base/Dictionary.h"

namespace Ads::Detail {

// What the SDK knows between calls, as it is after a reset.
struct SdkScript {
    std::deque<InitOutcome> inits;
    std::deque<LoadOutcome> loads;
    std::deque<LoadOutcome> nativeLoads;
    std::deque<ShowOutcome> shows;
    std::int32_t location = Sdk::LocationOutsideEu;
    When locationWhen = When::Now;
    std::int32_t consentLevel = Sdk::ConsentPersonalized;
    std::set<std::u16string> ready;
    std::vector<std::function<void()>> held;
    std::vector<std::string> calls;
    std::int32_t lastSerial = 0;
};

// The process-wide state; every member is guarded by `mutex`.
struct SdkState : SdkScript {
    // The state.
    static SdkState& Get();

    // Appends one line to the call record; with the lock held.
    void Record(std::string line) { calls.push_back(std::move(line)); }
    // Raises an event now (on the event thread) or holds it for Script::Release; with the lock held.
    void Schedule(When when, std::function<void()> event);
    // Forgets everything but the mutex; with the lock held.
    void Reset() { static_cast<SdkScript&>(*this) = SdkScript{}; }

    std::mutex mutex;
};

// The first scripted answer of a queue, taken out; the default answer when none is queued. With the lock held.
template <typename Outcome>
Outcome TakeNext(std::deque<Outcome>& queue) {
    if (queue.empty()) return {};
    Outcome next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// A text as a JSON string value, for the call record.
std::string Quoted(const Core::String& text);
// A map of texts as one JSON object, entries in the map's order, for the call record; an absent map is "null".
std::string TextMapJson(const Core::Ref<Core::Dictionary<Core::String, Core::String>>& map);
// The "Scenario" entry of a show's or render's extra map; null when there is none.
Core::String ScenarioOf(const Core::Ref<Core::Dictionary<Core::String, Core::String>>& extra);

}  // namespace Ads::Detail
