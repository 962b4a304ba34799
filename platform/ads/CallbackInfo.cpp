#include "platform/ads/CallbackInfo.h"

namespace Ads {

Core::Ref<Core::Dictionary<Core::String, Core::Object>> CallbackInfo::ToMap() const {
    auto map = Core::New<Core::Dictionary<Core::String, Core::Object>>();
    map->Add(Core::String(u"network"), Core::String(u"stand-in"));
    map->Add(Core::String(u"placement"), placementId);
    map->Add(Core::String(u"scenario"), scenario.IsNull() ? Core::String(u"") : scenario);
    map->Add(Core::String(u"revenue"), revenue);
    map->Add(Core::String(u"currency"), Core::String(u"USD"));
    return map;
}

}  // namespace Ads
