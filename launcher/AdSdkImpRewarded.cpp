/*
 * Loads and shows rewarded videos and brings the outcome of a show to the caller. ShowVideo stores
 * the reward callback, then shows at once or goes through LoadVideo, whose callback continues with
 * the show or reports false. The SDK's events finish the work: load results reach the waiting load
 * callback through AnswerLoad, while reward, play failure and close reach the reward callback
 * through OnRewardAsync. Both callbacks sit in single slots that are emptied when read, so a
 * stored callback is answered at most once.
 */
#include <string>

#include "launcher/AdSdkImp.h"
#include "platform/ads/AdJson.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Await.h"

namespace AOT::Base {

namespace {

using TextMap = Core::Dictionary<Core::String, Core::String>;

void LogNotInitialised() { Engine::Debug::LogError(Core::String(u"未初始化成功")); }

// callbackInfo may be null, in which case Write receives a null map.
Core::String InfoJson(const Core::Ref<Ads::AdEventArgs>& erg) {
    return Ads::AdJson::Write(erg->callbackInfo ? erg->callbackInfo->ToMap() : nullptr);
}

// The line of a failed load, rewarded or native.
void LogLoadFail(const Core::Ref<Ads::AdErrorEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer callback onAdLoadFail :") + erg->placementId + u"--erg.code:" +
                       erg->errorCode + u"--msg:" + erg->errorMessage);
}

}  // namespace

void AdSdkImp::LoadVideo(std::function<void(bool)> onLoad, std::uint64_t roleUid, const Core::String& roleName,
                         const Core::String& placementId) {
    if (!IsInitSuccess) {
        LogNotInitialised();
        if (onLoad) onLoad(false);
        return;
    }
    // A ready video is answered at once on the calling thread and LoadAdActon is left alone, so a
    // load still under way keeps its callback.
    if (Ads::RewardedVideo::IsReady(placementId)) {
        if (onLoad) onLoad(true);
        return;
    }
    {
        // Filled before Load is called, because the result arrives on another thread and must find
        // the callback in place.
        std::lock_guard lock(_lock);
        LoadAdActon = std::move(onLoad);
    }
    auto extra = Core::New<TextMap>();
    extra->Add(Core::String(u"UserId"), Core::String::FromUtf8(std::to_string(roleUid)));
    extra->Add(Core::String(u"UserExtraData"), roleName);
    Ads::RewardedVideo::Load(placementId, extra);
}

bool AdSdkImp::IsHaveReadyAd(const Core::String& placementId) { return Ads::RewardedVideo::IsReady(placementId); }

void AdSdkImp::ShowVideo(std::function<void(bool)> onReward, std::uint64_t uid, const Core::String& roleName,
                         const Core::String& scenario, const Core::String& placementId) {
    if (!IsInitSuccess) {
        LogNotInitialised();
        if (!onReward) throw Core::NullReferenceException(u"ShowVideo needs a reward callback.");
        onReward(false);
        return;
    }
    {
        // Stored before a show or load starts, so that its outcome finds the callback; one still
        // waiting from an earlier show is replaced.
        std::lock_guard lock(_lock);
        OnReward = std::move(onReward);
    }
    if (Ads::RewardedVideo::IsReady(placementId)) {
        ShowReady(placementId, scenario);
        return;
    }
    // The callback below may be kept in LoadAdActon, a field of this object, so a strong reference
    // in it would form a cycle.
    const std::weak_ptr<AdSdkImp> weak = Self();
    // LoadVideo checks readiness again, so this callback can run before LoadVideo returns as well
    // as later, from a load event.
    LoadVideo(
        [weak, scenario, placementId](bool loaded) {
            const auto self = weak.lock();
            if (!self) return;
            if (loaded)
                self->ShowReady(placementId, scenario);
            else
                self->OnRewardAsync(false).Forget();
        },
        uid, roleName, placementId);
}

void AdSdkImp::ShowReady(const Core::String& placementId, const Core::String& scenario) {
    auto shown = Core::New<TextMap>();
    shown->Add(Core::String(u"Scenario"), scenario);
    Ads::RewardedVideo::Show(placementId, shown);
}

// TakeOut has released the lock before the callback runs, so the callback may call LoadVideo or
// ShowVideo, which take the same non-recursive mutex.
void AdSdkImp::AnswerLoad(bool loaded) {
    if (const auto answer = TakeOut(LoadAdActon)) answer(loaded);
}

Tasks::VoidTask AdSdkImp::OnRewardAsync(bool isGet) {
    // The delivery may resume on the main thread after every other owner has let this instance go.
    const auto keep = Self();
    co_await Tasks::SwitchToMainThread{};
    // The slot is read only after the switch, so the first outcome to resume on the main thread
    // wins. If a reward resumes before the close, the callback gets true and the close finds the
    // slot empty; a close without a reward gives false.
    if (const auto onReward = TakeOut(OnReward)) onReward(isGet);
}

void AdSdkImp::onAdLoad(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer callback onAdLoad :") + erg->placementId);
    AnswerLoad(true);
}

void AdSdkImp::onAdLoadFail(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& erg) {
    LogLoadFail(erg);
    AnswerLoad(false);
}

void AdSdkImp::onNativeAdLoadFail(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& erg) {
    LogLoadFail(erg);
}

void AdSdkImp::onAdVideoStartEvent(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer onAdVideoStartEvent------->") + InfoJson(erg));
}

void AdSdkImp::onAdVideoEndEvent(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer onAdVideoEndEvent------->") + InfoJson(erg));
}

void AdSdkImp::onAdVideoPlayFail(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& erg) {
    OnRewardAsync(false).Forget();
    Engine::Debug::Log(Core::String(u"Developer onAdVideoPlayFail------->") + Ads::AdJson::Write(erg->errorMessage));
}

void AdSdkImp::onAdClick(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer callback onAdClick :") + erg->placementId);
}

void AdSdkImp::onReward(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    OnRewardAsync(true).Forget();
    Engine::Debug::Log(Core::String(u"Developer onReward------->") + InfoJson(erg));
}

// Reports false even after a reward; this has an effect only while no earlier outcome has taken
// the callback.
void AdSdkImp::onAdVideoClosedEvent(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& erg) {
    Engine::Debug::Log(Core::String(u"Developer onAdVideoClosedEvent------->") + InfoJson(erg));
    OnRewardAsync(false).Forget();
}

}  // namespace AOT::Base
