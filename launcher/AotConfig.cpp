#include "launcher/AotConfig.h"

#include "launcher/VorqFrontSetting.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace Aot {
namespace {

const char16_t* PlatformFileName(Engine::RuntimePlatform platform) {
    switch (platform) {
        case Engine::RuntimePlatform::Android:
            return u"Android.json";
        case Engine::RuntimePlatform::IPhonePlayer:
            return u"iOS.json";
        case Engine::RuntimePlatform::WebGLPlayer:
            return u"WebGL.json";
        default:
            return u"StandaloneWindows64.json";
    }
}

}  // namespace

Core::String AotConfig::GetFrontUrl() {
    auto setting = Engine::Resources::Load<VorqFrontSetting>(u"VorqFrontSetting");
    if (!setting) throw Core::NullReferenceException(u"The built-in resource \"VorqFrontSetting\" is missing.");
    Core::String front = setting->front;
    if (front.IsNull()) throw Core::NullReferenceException(u"VorqFrontSetting.front is null.");
    if (!front.EndsWith(u'/')) front = front + u"/";
    return front + PlatformFileName(Engine::Application::platform());
}

}  // namespace Aot
