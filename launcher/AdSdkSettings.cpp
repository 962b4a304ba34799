/*
 * Checks the two ad settings of the build and words a message for the first one that is wrong.
 */
#include "launcher/AdSdkSettings.h"

#include <algorithm>
#include <cstddef>

namespace AOT::Base {

namespace {

bool IsLowerHex(char c) noexcept { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

Core::String Check(std::u16string_view name, std::string_view value, std::size_t length) {
    const Core::String setting(name);
    if (value.empty())
        return Core::String(u"The build setting ") + setting + u" is not set; the ad SDK is not initialised";
    // For APPKID, 13 characters fail on the length, and 14 with an uppercase A fail on the
    // character test.
    if (value.size() != length || !std::ranges::all_of(value, IsLowerHex))
        return Core::String(u"The build setting ") + setting + u" is not " +
               Core::String::FromUtf8(std::to_string(length)) +
               u" lowercase hexadecimal characters; the ad SDK is not initialised";
    // The null string tells Problem to go on to the next setting and InitSDK to proceed.
    return {};
}

}  // namespace

Core::String AdSdkSettings::Problem() const {
    if (auto problem = Check(u"APPKID", appKid, 14); !problem.IsNull()) return problem;
    return Check(u"APPKEY", appKey, 33);
}

}  // namespace AOT::Base
