/*
 * Loads native ads and renders them once their load succeeds. LoadNativeAd keeps one pending
 * action and requests the load; OnNativeAdLoad takes that action out and runs it, and for
 * ShowNativeTmplAd the action builds the view and renders it. CloseNativeAd clears the pending
 * action and cleans the last view. The lock covers only the shared fields and is released before
 * the SDK is called.
 */
#include "launcher/AdSdkImp.h"
#include "platform/ads/NativeAd.h"
#include "platform/base/Dictionary.h"
#include "platform/engine/Log.h"

namespace AOT::Base {

void AdSdkImp::LoadNativeAd(const Core::String& mPlacementId_native_all, std::int32_t width, std::int32_t height,
                            const Core::String&, bool atSizeUsesPixel, std::function<void()> loaded) {
    auto settings = Core::New<Core::Dictionary<Core::String, Core::Object>>();
    settings->Add(Ads::NativeAd::SizeKey(), Core::Object(Core::New<Ads::NativeAdSize>(width, height, atSizeUsesPixel)));
    {
        // Stored before Load is called, since the load event arrives on the SDK's thread and must
        // find the action in place. There is one slot, so a second call before that event replaces
        // the first call's action.
        std::lock_guard lock(_lock);
        nativeAdLoadedAct = std::move(loaded);
    }
    Ads::NativeAd::Load(mPlacementId_native_all, settings);
}

void AdSdkImp::ShowNativeTmplAd(const Core::String& mPlacementId_native_all, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, const Core::String& bgcolor,
                                const Core::String& textcolor, std::int32_t textsize, bool usesPixel,
                                bool isCustomClick, const Core::String& scenario, bool atSizeUsesPixel) {
    // The action ends up in a field of this object, so a strong reference inside it would make the
    // object keep itself alive.
    const std::weak_ptr<AdSdkImp> weak = Self();
    // Captures copies, because the strings passed by reference may be gone when the load succeeds.
    auto render = [=] {
        const auto self = weak.lock();
        if (!self) return;
        auto item = [&] {
            return Core::New<Ads::NativeItemProperty>(x, y, width, height, bgcolor, textcolor, textsize, usesPixel,
                                                      isCustomClick);
        };
        auto config = Core::New<Ads::NativeConfig>();
        config->parent = item();
        config->mainImage = item();
        auto view = Core::New<Ads::NativeAdView>(config);
        {
            std::lock_guard lock(self->_lock);
            self->nativeAdView = view;
        }
        auto extra = Core::New<Core::Dictionary<Core::String, Core::String>>();
        extra->Add(Core::String(u"Scenario"), scenario);
        Ads::NativeAd::Render(mPlacementId_native_all, view, extra);
    };
    LoadNativeAd(mPlacementId_native_all, width, height, scenario, atSizeUsesPixel, render);
}

void AdSdkImp::CloseNativeAd(const Core::String& mPlacementId_native_all) {
    Core::Ref<Ads::NativeAdView> view;
    {
        std::lock_guard lock(_lock);
        nativeAdLoadedAct = nullptr;
        view = nativeAdView;
    }
    // The view stays stored, so a second close cleans it again; before the first render it is null
    // and nothing is called.
    if (view) Ads::NativeAd::CleanView(mPlacementId_native_all, view);
}

void AdSdkImp::OnNativeAdLoad(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    // Taken out before it runs, so a load asked for meanwhile (by it or by another thread) keeps its own.
    if (const auto loaded = TakeOut(nativeAdLoadedAct)) loaded();
    Engine::Debug::Log(Core::String(u"Developer OnNativeAdLoad------:") + erg->placementId);
}

void AdSdkImp::onAdImpressed(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer onAdImpressed------:") + erg->placementId);
}

}  // namespace AOT::Base
