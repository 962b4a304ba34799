// A subscriber to every event of the stand-in SDK that writes down what it received and on which thread.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/NativeAd.h"
#include "platform/ads/RewardedVideo.h"

namespace AdsTest {

// Every handler ends in Note, which runs on the SDK's thread while the test reads from its own, so
// the mutex guards both lists. Wait for the SDK to be idle before reading, or events still queued
// will be absent.
class SdkProbe : public Core::RefObject {
public:
    // Subscribes to every event of both sources.
    void SubscribeAll() {
        // shared_from_this needs an owning Core::Ref, so create the probe with Core::New, not on
        // the stack. Subscribing a second time without a Script::Reset in between records each
        // event twice.
        auto self = std::static_pointer_cast<SdkProbe>(shared_from_this());
        auto& r = *Ads::RewardedVideo::Events();
        r.loaded.Add(Handler::Of<&SdkProbe::Loaded>(self));
        r.loadFailed.Add(ErrorHandler::Of<&SdkProbe::LoadFailed>(self));
        r.playStarted.Add(Handler::Of<&SdkProbe::PlayStarted>(self));
        r.playEnded.Add(Handler::Of<&SdkProbe::PlayEnded>(self));
        r.playFailed.Add(ErrorHandler::Of<&SdkProbe::PlayFailed>(self));
        r.clicked.Add(Handler::Of<&SdkProbe::Clicked>(self));
        r.rewarded.Add(Handler::Of<&SdkProbe::Rewarded>(self));
        r.closed.Add(Handler::Of<&SdkProbe::Closed>(self));
        auto& n = *Ads::NativeAd::Events();
        n.loaded.Add(Handler::Of<&SdkProbe::NativeLoaded>(self));
        n.loadFailed.Add(ErrorHandler::Of<&SdkProbe::NativeLoadFailed>(self));
        n.impressed.Add(Handler::Of<&SdkProbe::NativeImpressed>(self));
        n.clicked.Add(Handler::Of<&SdkProbe::NativeClicked>(self));
    }

    // "<event> <placement>[ <code> <message>][ scenario=<scenario>]", in the order received.
    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    // True when every event arrived on one thread other than the test's.
    bool AllOnOneOtherThread() const {
        // Also true when nothing was received, so check Events as well. Otherwise each entry is
        // compared with the first: ids A, A pass, while A, B or the test's own id fail.
        std::lock_guard lock(_mutex);
        for (auto id : _threads)
            if (id == _testThread || id != _threads.front()) return false;
        return true;
    }
    // Empties both lists under one lock so that they keep matching entry for entry. The
    // subscriptions stay.
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
        _threads.clear();
    }

    using Handler = Ads::AdEventHandler<Ads::AdEventArgs>;
    using ErrorHandler = Ads::AdEventHandler<Ads::AdErrorEventArgs>;

    // The handlers differ in the name they pass on. Native events get a prefix, because both
    // sources have events called loaded, loadFailed and clicked.
    void Loaded(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("loaded", e); }
    void LoadFailed(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& e) { Note("loadFailed", e); }
    void PlayStarted(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("playStarted", e); }
    void PlayEnded(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("playEnded", e); }
    void PlayFailed(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& e) { Note("playFailed", e); }
    void Clicked(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("clicked", e); }
    void Rewarded(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("rewarded", e); }
    void Closed(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("closed", e); }
    void NativeLoaded(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("native.loaded", e); }
    void NativeLoadFailed(const Core::Object&, const Core::Ref<Ads::AdErrorEventArgs>& e) {
        Note("native.loadFailed", e);
    }
    void NativeImpressed(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("native.impressed", e); }
    void NativeClicked(const Core::Object&, const Core::Ref<Ads::AdEventArgs>& e) { Note("native.clicked", e); }

private:
    // Takes the base argument type, so error events come through here too. A failed play of "rv"
    // with code 5, message "codec" and scenario "s" becomes "playFailed rv 5 codec scenario=s".
    void Note(const char* name, const Core::Ref<Ads::AdEventArgs>& e) {
        std::string line = std::string(name) + " " + e->placementId.ToUtf8();
        // The runtime type decides whether a code and message are added; for other events the cast
        // gives null.
        if (auto error = std::dynamic_pointer_cast<Ads::AdErrorEventArgs>(e))
            line += " " + error->errorCode.ToUtf8() + " " + error->errorMessage.ToUtf8();
        // Load events carry no scenario, so a missing info object or an empty scenario adds
        // nothing.
        if (e->callbackInfo && !e->callbackInfo->scenario.empty())
            line += " scenario=" + e->callbackInfo->scenario.ToUtf8();
        // The text is built before locking; both lists then grow under the same lock, which keeps
        // each thread id beside its event.
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(line));
        _threads.push_back(std::this_thread::get_id());
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
    // Taken at construction, so the probe must be created on the test's thread for the thread
    // check to mean anything.
    const std::thread::id _testThread = std::this_thread::get_id();
};

}  // namespace AdsTest
