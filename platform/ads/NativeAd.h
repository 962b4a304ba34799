// Native template ads: load, render into the scene, clean the view, and their events.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdEventArgs.h"
#include "platform/ads/NativeView.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// The events of native ads; the sender of each is this source.
class NativeAdEvents : public Core::RefObject {
public:
    AdEvent<AdEventArgs> loaded;
    AdEvent<AdErrorEventArgs> loadFailed;
    AdEvent<AdEventArgs> impressed;
    AdEvent<AdEventArgs> clicked;
};

// Calls of the application for native ads; thread-safe. Results arrive as events on the SDK's thread.
class NativeAd {
public:
    // The key of the load settings under which a NativeAdSize gives the size to load for.
    static Core::String SizeKey();

    // Loads an ad for the placement with the given settings (read at the call).
    static void Load(const Core::String& placementId,
                     const Core::Ref<Core::Dictionary<Core::String, Core::Object>>& settings);
    // Shows the loaded ad of the placement in the view; `extra` (read at the call) may name the "Scenario".
    static void Render(const Core::String& placementId, const Core::Ref<NativeAdView>& view,
                       const Core::Ref<Core::Dictionary<Core::String, Core::String>>& extra);
    // Removes the ad shown in the view.
    static void CleanView(const Core::String& placementId, const Core::Ref<NativeAdView>& view);
    // The event source.
    static const Core::Ref<NativeAdEvents>& Events();
};

}  // namespace Ads
