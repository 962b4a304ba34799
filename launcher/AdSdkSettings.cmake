# The advertising SDK's application id and key: settings of the build with no default. Empty means unset.
# They are checked when the wrapper initialises the SDK (APPKID: 14, APPKEY: 33 lowercase hexadecimal
# characters); an unset or malformed one is reported there and the SDK stays uninitialised. Their values
# are never printed.
set(APPKID "" CACHE STRING "Application id of the advertising SDK: 14 lowercase hexadecimal characters")
set(APPKEY "" CACHE STRING "Application key of the advertising SDK: 33 lowercase hexadecimal characters")

# ad_sdk_settings_source(<output> <appkid> <appkey>): writes the source that compiles the two values into a
# binary. Every byte is written as an escape, so that no value can break out of its literal.
function(ad_sdk_settings_source output appkid appkey)
  foreach(name appkid appkey)
    string(HEX "${${name}}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" ${name}_literal "${hex}")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT [[
#include "launcher/AdSdkSettings.h"
namespace AOT::Base {
AdSdkSettings AdSdkSettings::FromBuild() noexcept { return {"@appkid_literal@", "@appkey_literal@"}; }
}  // namespace AOT::Base
]] @ONLY)
endfunction()

# The launcher takes the cache's values. A binary that compiles a source of its own from
# ad_sdk_settings_source (the tests do) defines FromBuild itself, and the linker then leaves this one out of
# the static library's members it takes.
set(ad_sdk_settings ${CMAKE_CURRENT_BINARY_DIR}/AdSdkBuildSettings.cpp)
ad_sdk_settings_source(${ad_sdk_settings} "${APPKID}" "${APPKEY}")
target_sources(launcher PRIVATE ${ad_sdk_settings})
