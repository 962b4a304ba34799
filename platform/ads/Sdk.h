// The SDK as a whole: distribution channel, debug logging, user location, consent and initialisation.
#pragma once

#include <cstdint>

#include "platform/ads/Listeners.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// Calls of the application that set the SDK up; thread-safe. Answers arrive on the SDK's event thread.
class Sdk {
public:
    // Location codes of a location request's answer.
    static constexpr std::int32_t LocationUnknown = 0;
    static constexpr std::int32_t LocationInEu = 1;
    static constexpr std::int32_t LocationOutsideEu = 2;
    // Consent levels of the user.
    static constexpr std::int32_t ConsentPersonalized = 0;
    static constexpr std::int32_t ConsentNonPersonalized = 1;
    static constexpr std::int32_t ConsentUndecided = 2;

    // Names the channel the application is distributed through.
    static void SetChannel(const Core::String& channel);
    // Turns the SDK's own debug output on or off.
    static void SetDebugLog(bool enabled);
    // Asks where the user is; the listener receives the location code.
    static void RequestUserLocation(const Core::Ref<ILocationListener>& listener);
    // The user's consent level.
    static std::int32_t ConsentLevel();
    // Asks the user for consent.
    static void ShowConsentPrompt();
    // Initialises the SDK for an application; the listener receives the result.
    static void Init(const Core::String& appId, const Core::String& appKey, const Core::Ref<IInitListener>& listener);
};

}  // namespace Ads
