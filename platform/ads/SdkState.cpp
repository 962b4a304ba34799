#include "platform/ads/SdkState.h"

#include "platform/ads/AdJson.h"
#include "platform/ads/EventThread.h"

namespace Ads::Detail {

SdkState& SdkState::Get() {
    static SdkState state;
    return state;
}

void SdkState::Schedule(When when, std::function<void()> event) {
    if (when == When::OnRelease)
        held.push_back(std::move(event));
    else
        EventThread::Get().Post(std::move(event));
}

std::string Quoted(const Core::String& text) { return AdJson::Write(text).ToUtf8(); }

}  // namespace Ads::Detail
