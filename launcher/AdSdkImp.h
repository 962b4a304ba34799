// The one object through which the hot-update code uses the advertising SDK.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

#include "platform/ads/AdEventArgs.h"
#include "platform/ads/NativeView.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/tasks/VoidTask.h"

namespace AOT::Base {

// Initialises the SDK, loads and shows rewarded videos (the outcome of a show reaches the caller once, on
// the main thread) and loads, renders and removes native template ads. Nothing in the launcher calls it;
// its operations are entry points for the hot-update code. Every operation may be called from any thread;
// the SDK's events arrive on a thread of its own.
class AdSdkImp : public Core::RefObject {
public:
    // The process-wide instance, made at the first call (safe when two threads make that call at once).
    static Core::Ref<AdSdkImp> getInstance();

    // Sets the SDK up: channel, debug logging, the user-location request (with the consent prompt for users
    // in the EU), then the initialisation with the build's APPKID and APPKEY. With either setting unset or
    // malformed it writes one error line naming it and calls nothing.
    void InitSDK();
    // Subscribes the rewarded-video handlers, then calls InitNativeAd. A second call subscribes them again.
    void InitCallBack();
    // Unsubscribes the rewarded-video handlers, then calls RemoveNativeCallBack.
    void RemoveCallBack();
    // Subscribes the native-ad handlers.
    void InitNativeAd();
    // Unsubscribes the native-ad handlers.
    void RemoveNativeCallBack();

    // Makes a rewarded video of the placement ready; onLoad (may be empty) learns whether it is.
    void LoadVideo(std::function<void(bool)> onLoad, std::uint64_t roleUid, const Core::String& roleName,
                   const Core::String& placementId);
    // True when the SDK holds a rewarded video ready for the placement.
    bool IsHaveReadyAd(const Core::String& placementId);
    // Shows a rewarded video of the placement, loading one first when none is ready; onReward receives true
    // when the viewer earned the reward, false otherwise, once, on the main thread. Raises
    // Core::NullReferenceException when it must answer at once and onReward is empty.
    void ShowVideo(std::function<void(bool)> onReward, std::uint64_t uid, const Core::String& roleName,
                   const Core::String& scenario, const Core::String& placementId);
    // Loads a native ad of the given size; `loaded` runs (on the SDK's thread) when the next native load
    // succeeds. `scenario` is not used.
    void LoadNativeAd(const Core::String& mPlacementId_native_all, std::int32_t width, std::int32_t height,
                      const Core::String& scenario, bool atSizeUsesPixel, std::function<void()> loaded);
    // Loads a native ad and renders it once loaded, at the given place and look.
    void ShowNativeTmplAd(const Core::String& mPlacementId_native_all, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height, const Core::String& bgcolor,
                          const Core::String& textcolor, std::int32_t textsize, bool usesPixel, bool isCustomClick,
                          const Core::String& scenario, bool atSizeUsesPixel);
    // Drops a render still waiting for its load and removes the last rendered native ad.
    void CloseNativeAd(const Core::String& mPlacementId_native_all);

    // Handlers of the SDK's events.
    void onAdLoad(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void onAdLoadFail(const Core::Object& sender, const Core::Ref<Ads::AdErrorEventArgs>& erg);
    void onAdVideoStartEvent(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void onAdVideoEndEvent(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void onAdVideoPlayFail(const Core::Object& sender, const Core::Ref<Ads::AdErrorEventArgs>& erg);
    void onAdClick(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void onReward(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void onAdVideoClosedEvent(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    void OnNativeAdLoad(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);
    // A native load failure: logged like a rewarded one, but it answers no rewarded-video load.
    void onNativeAdLoadFail(const Core::Object& sender, const Core::Ref<Ads::AdErrorEventArgs>& erg);
    void onAdImpressed(const Core::Object& sender, const Core::Ref<Ads::AdEventArgs>& erg);

private:
    class GetLocationListener;
    class InitListener;

    // The SDK's application key and id, from the build.
    static const Core::String APPKEY;
    static const Core::String APPKID;

    // Guards the fields below: the SDK's thread, the main thread and the caller's thread all reach them.
    mutable std::mutex _lock;
    // The load callback of the last LoadVideo that requested a load; taken out by the load result it gets.
    std::function<void(bool)> LoadAdActon;
    // The reward callback of the current show; taken out by the first outcome delivered.
    std::function<void(bool)> OnReward;

public:
    // False until the SDK reports a successful initialisation, then true for the life of the process.
    std::atomic<bool> IsInitSuccess = false;

private:
    // The view of the last native ad rendered; it stays after the ad is closed.
    Core::Ref<Ads::NativeAdView> nativeAdView;
    // What runs when the next native load succeeds; taken out by that load.
    std::function<void()> nativeAdLoadedAct;

    // This instance as a reference.
    Core::Ref<AdSdkImp> Self();
    // Runs `visit(event, handler)` for each rewarded-video row of the subscription table, in order.
    template <typename Visit>
    void VisitRewardedRows(Visit&& visit);
    // The same for the native-ad rows.
    template <typename Visit>
    void VisitNativeRows(Visit&& visit);
    // Takes a stored callback out under the lock, leaving it empty.
    template <typename Callback>
    Callback TakeOut(Callback& stored) {
        std::lock_guard lock(_lock);
        return std::exchange(stored, nullptr);
    }
    // Takes the stored load callback out and calls it with `loaded` when it was set.
    void AnswerLoad(bool loaded);
    // Asks the SDK to show the placement's ad with the show map {"Scenario": scenario}.
    void ShowReady(const Core::String& placementId, const Core::String& scenario);
    // Delivers a show's outcome on the main thread to the reward callback, if one is still waiting.
    Tasks::VoidTask OnRewardAsync(bool isGet);
};

}  // namespace AOT::Base
