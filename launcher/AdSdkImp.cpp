/*
 * Holds the process-wide object and starts the ad SDK with the build's settings. InitSDK checks
 * the settings, requests the user's location and initialises the SDK, handing a listener to each
 * of the two requests. The initialisation listener sets IsInitSuccess, which LoadVideo and
 * ShowVideo test before they ask the SDK for a video.
 */
#include "launcher/AdSdkImp.h"

#include <string>

#include "launcher/AdSdkSettings.h"
#include "platform/ads/Sdk.h"
#include "platform/engine/Log.h"

namespace AOT::Base {

// Logs the user's location; asks for consent when the user is in the EU and has not decided yet.
class AdSdkImp::GetLocationListener : public Ads::ILocationListener {
public:
    void didGetUserLocation(std::int32_t location) override {
        Engine::Debug::Log(Core::String(u"Developer callback didGetUserLocation(): ") +
                           Core::String::FromUtf8(std::to_string(location)));
        // The consent level is read only for a location in the EU, and a user who has already
        // decided is not prompted.
        if (location == Ads::Sdk::LocationInEu && Ads::Sdk::ConsentLevel() == Ads::Sdk::ConsentUndecided)
            Ads::Sdk::ShowConsentPrompt();
    }
};

// Records a successful initialisation on the process-wide instance; a failure is only logged.
class AdSdkImp::InitListener : public Ads::IInitListener {
public:
    void initSuccess() override {
        getInstance()->IsInitSuccess = true;
        Engine::Debug::Log(Core::String(u"Developer Develop callback SDK initSuccess"));
    }
    void initFail(const Core::String& msg) override {
        Engine::Debug::Log(Core::String(u"Developer callback SDK initFail:") + msg);
    }
};

const Core::String AdSdkImp::APPKEY = Core::String::FromUtf8(AdSdkSettings::FromBuild().appKey);
const Core::String AdSdkImp::APPKID = Core::String::FromUtf8(AdSdkSettings::FromBuild().appKid);

Core::Ref<AdSdkImp> AdSdkImp::getInstance() {
    static const Core::Ref<AdSdkImp> _instance = Core::New<AdSdkImp>();
    return _instance;
}

void AdSdkImp::InitSDK() {
    // A null string means both settings passed; anything else is the message to log, and the
    // return skips every SDK call below.
    if (const Core::String problem = AdSdkSettings::FromBuild().Problem(); !problem.IsNull()) {
        Engine::Debug::LogError(problem);
        return;
    }
    Ads::Sdk::SetChannel(Core::String(u""));
    Ads::Sdk::SetDebugLog(false);
    Ads::Sdk::RequestUserLocation(Core::New<GetLocationListener>());
    Ads::Sdk::Init(APPKID, APPKEY, Core::New<InitListener>());
}

// shared_from_this needs an instance already owned by a shared pointer, so this cannot be used in
// a constructor.
Core::Ref<AdSdkImp> AdSdkImp::Self() { return std::static_pointer_cast<AdSdkImp>(shared_from_this()); }

}  // namespace AOT::Base
