#include "platform/ads/NativeView.h"

#include "platform/ads/SdkState.h"

namespace Ads {

namespace {

std::int32_t NextSerial() {
    auto& state = Detail::SdkState::Get();
    std::lock_guard lock(state.mutex);
    return ++state.lastSerial;
}

}  // namespace

NativeAdView::NativeAdView(Core::Ref<NativeConfig> config) : config(std::move(config)), serial(NextSerial()) {}

}  // namespace Ads
