// The advertising SDK's application id and key, settings of the build (CMake cache variables APPKID and
// APPKEY, without defaults).
#pragma once

#include <string_view>

#include "platform/base/String.h"

namespace AOT::Base {

// The two values a binary was built with; empty when unset.
struct AdSdkSettings {
    std::string_view appKid;
    std::string_view appKey;

    // The values of this binary's build.
    static AdSdkSettings FromBuild() noexcept;

    // The error line for the first of APPKID and APPKEY that is unset or not of its form (14 and 33
    // lowercase hexadecimal characters); null when both are good. It names the setting, never a value.
    Core::String Problem() const;
};

}  // namespace AOT::Base
