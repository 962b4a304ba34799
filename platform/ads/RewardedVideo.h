// Rewarded video ads: the ready test, load, show and their events.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdEventArgs.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// The events of rewarded videos; the sender of each is this source.
class RewardedVideoEvents : public Core::RefObject {
public:
    AdEvent<AdEventArgs> loaded;
    AdEvent<AdErrorEventArgs> loadFailed;
    AdEvent<AdEventArgs> playStarted;
    AdEvent<AdEventArgs> playEnded;
    AdEvent<AdErrorEventArgs> playFailed;
    AdEvent<AdEventArgs> clicked;
    AdEvent<AdEventArgs> rewarded;
    AdEvent<AdEventArgs> closed;
};

// Calls of the application for rewarded videos; thread-safe. Results arrive as events on the SDK's thread.
class RewardedVideo {
public:
    using Map = Core::Dictionary<Core::String, Core::String>;

    // True when an ad of the placement can be shown at once.
    static bool IsReady(const Core::String& placementId);
    // Loads an ad for the placement; `extra` (read at the call) tells the networks about the viewer.
    static void Load(const Core::String& placementId, const Core::Ref<Map>& extra);
    // Shows the ready ad of the placement; `extra` (read at the call) may name the "Scenario".
    static void Show(const Core::String& placementId, const Core::Ref<Map>& extra);
    // The event source.
    static const Core::Ref<RewardedVideoEvents>& Events();
};

}  // namespace Ads
