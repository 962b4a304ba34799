// The test side of the SDK: what its next answers are and when they come, and the record of every call.
//
//     Ads::Script::Reset();
//     Ads::Script::NextLoad(Ads::LoadOutcome::Failure(u"4001", u"no fill", Ads::When::OnRelease));
//     wrapper->LoadVideo(...);              // records "RewardedVideo.Load(...)", holds the failure event
//     Ads::Script::Release();               // raises it on the SDK's thread
//     Ads::Script::WaitIdle();              // returns once its handlers have run
//     Ads::Script::Calls();                 // every call, in order, with its arguments
//
// Without a scripted answer the SDK succeeds: initialisation succeeds, loads succeed, a show plays,
// rewards and closes, and a location request answers LocationOutsideEu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/String.h"

namespace Ads {

// When the events of an answer are raised.
enum class When {
    // On the SDK's event thread right after the call.
    Now,
    // Held until Script::Release.
    OnRelease,
};

// The answer to the next initialisation.
struct InitOutcome {
    bool succeeds = true;
    Core::String message;
    Ads::When when = When::Now;

    static InitOutcome Success(Ads::When when = When::Now) { return {true, {}, when}; }
    static InitOutcome Failure(Core::String message, Ads::When when = When::Now) {
        return {false, std::move(message), when};
    }
};

// The answer to the next load (rewarded or native).
struct LoadOutcome {
    bool succeeds = true;
    Core::String errorCode;
    Core::String errorMessage;
    Ads::When when = When::Now;

    static LoadOutcome Success(Ads::When when = When::Now) { return {true, {}, {}, when}; }
    static LoadOutcome Failure(Core::String code, Core::String message, Ads::When when = When::Now) {
        return {false, std::move(code), std::move(message), when};
    }
};

// What the next show of a ready rewarded video does.
struct ShowOutcome {
    enum class Kind {
        // Start, end, reward, close.
        RewardThenClose,
        // Start, close: the viewer left early.
        CloseWithoutReward,
        // The play-failure event only.
        PlayFailure,
    };
    Kind kind = Kind::RewardThenClose;
    Core::String errorCode;
    Core::String errorMessage;
    Ads::When when = When::Now;

    static ShowOutcome RewardThenClose(Ads::When when = When::Now) { return {Kind::RewardThenClose, {}, {}, when}; }
    static ShowOutcome CloseWithoutReward(Ads::When when = When::Now) {
        return {Kind::CloseWithoutReward, {}, {}, when};
    }
    static ShowOutcome PlayFailure(Core::String code, Core::String message, Ads::When when = When::Now) {
        return {Kind::PlayFailure, std::move(code), std::move(message), when};
    }
};

// A single rewarded-video event that a test raises by itself.
enum class RewardedVideoEvent { Loaded, LoadFailed, PlayStarted, PlayEnded, PlayFailed, Clicked, Rewarded, Closed };
// A single native-ad event that a test raises by itself.
enum class NativeAdEvent { Loaded, LoadFailed, Impressed, Clicked };

// Scripts the SDK; thread-safe.
class Script {
public:
    // Waits for the event thread, then forgets every scripted answer, held event, ready ad, recorded call and
    // event handler, and restarts the view serial numbers.
    static void Reset();

    // Queues the answer of the next initialisations, in order.
    static void NextInit(InitOutcome outcome);
    // Queues the answer of the next rewarded-video loads, in order; a successful load makes its placement ready.
    static void NextLoad(LoadOutcome outcome);
    // Queues the answer of the next native-ad loads, in order.
    static void NextNativeLoad(LoadOutcome outcome);
    // Queues what the next shows of a ready ad do, in order; a show consumes the ready ad. A show without a
    // ready ad fails to play ("not_ready") at once.
    static void NextShow(ShowOutcome outcome);
    // The location code that location requests answer, and when.
    static void SetLocation(std::int32_t location, Ads::When when = When::Now);
    // The consent level that ConsentLevel reads.
    static void SetConsentLevel(std::int32_t level);
    // Makes a rewarded video of the placement ready or not.
    static void SetReady(const Core::String& placementId, bool ready);

    // Raises one event of the placement on the event thread now, with callback information of its own and,
    // for failures, the given code and message.
    static void Raise(RewardedVideoEvent event, const Core::String& placementId, const Core::String& errorCode = {},
                      const Core::String& errorMessage = {});
    static void Raise(NativeAdEvent event, const Core::String& placementId, const Core::String& errorCode = {},
                      const Core::String& errorMessage = {});

    // Raises the held events, in the order they were held and before anything raised after this call.
    static void Release();
    // Blocks until every event raised so far has been delivered and its handlers have returned.
    static void WaitIdle();

    // Every call made to the SDK since the last reset, in order, one line each: "Operation(arguments)",
    // texts and maps in JSON.
    static std::vector<std::string> Calls();
    // Forgets the recorded calls.
    static void ClearCalls();
};

}  // namespace Ads
