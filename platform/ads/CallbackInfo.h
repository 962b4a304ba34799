// What the SDK tells about the ad behind an event.
#pragma once

#include <cstdint>

#include "platform/base/Dictionary.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// The ad network, placement and scenario of an event, and what the impression earned.
class CallbackInfo : public Core::RefObject {
public:
    CallbackInfo(Core::String placementId, Core::String scenario, double revenue)
        : placementId(std::move(placementId)), scenario(std::move(scenario)), revenue(revenue) {}

    // The information as a map from name to value: "network", "placement", "scenario" (empty when the
    // show named none), "revenue" and "currency", in that order.
    Core::Ref<Core::Dictionary<Core::String, Core::Object>> ToMap() const;

    const Core::String placementId;
    const Core::String scenario;
    const double revenue;
};

}  // namespace Ads
