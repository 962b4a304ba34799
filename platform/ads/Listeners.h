// What the SDK calls back once a request of the application has an answer, on the SDK's event thread.
#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// Receives the answer to a user-location request.
class ILocationListener : public Core::RefObject {
public:
    // The user's location: one of Sdk's location codes.
    virtual void didGetUserLocation(std::int32_t location) = 0;
};

// Receives the result of the SDK's initialisation.
class IInitListener : public Core::RefObject {
public:
    // The SDK is ready for loads and shows.
    virtual void initSuccess() = 0;
    // The SDK could not initialise, for the reason in msg.
    virtual void initFail(const Core::String& msg) = 0;
};

}  // namespace Ads
