// The launcher's settings: the package name, the current front configuration and the front URL.
#pragma once

#include "launcher/FrontConfig.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Aot {

// Used through its static members only.
class AotConfig {
public:
    // Does nothing.
    AotConfig() = default;

    // The name of the single asset package.
    static constexpr const char16_t PACKAGE_NAME[] = u"DefaultPackage";
    // The current front configuration: the constructor's defaults until a fetch succeeds, then the parsed
    // file. Written by the front configuration stage on the main thread; never null.
    static inline Core::Ref<FrontConfig> frontConfig = Core::New<FrontConfig>();

    // The URL of the front configuration file for the running platform: the built-in resource
    // "VorqFrontSetting"'s front, a "/" unless it ends with one, and the platform's file name. Raises
    // Core::NullReferenceException when the resource is missing or its front is null.
    static Core::String GetFrontUrl();
};

}  // namespace Aot
