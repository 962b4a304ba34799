// The arguments of the SDK's events.
#pragma once

#include "platform/ads/CallbackInfo.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// The placement an event is about and what the SDK knows of its ad.
class AdEventArgs : public Core::RefObject {
public:
    AdEventArgs(Core::String placementId, Core::Ref<CallbackInfo> callbackInfo)
        : placementId(std::move(placementId)), callbackInfo(std::move(callbackInfo)) {}

    const Core::String placementId;
    const Core::Ref<CallbackInfo> callbackInfo;
};

// The arguments of a failure: the SDK's error code and message as well.
class AdErrorEventArgs : public AdEventArgs {
public:
    AdErrorEventArgs(Core::String placementId, Core::Ref<CallbackInfo> callbackInfo, Core::String errorCode,
                     Core::String errorMessage)
        : AdEventArgs(std::move(placementId), std::move(callbackInfo)),
          errorCode(std::move(errorCode)),
          errorMessage(std::move(errorMessage)) {}

    const Core::String errorCode;
    const Core::String errorMessage;
};

}  // namespace Ads
