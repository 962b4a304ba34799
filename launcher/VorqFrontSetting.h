// The front-setting asset: where the front configuration server lives.
#pragma once

#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "platform/engine/ScriptableObject.h"

namespace Aot {

// A data asset of the built-in resources, named "VorqFrontSetting".
class VorqFrontSetting : public Engine::ScriptableObject {
    TOLVANE_CLASS(VorqFrontSetting)
public:
    // The base URL of the front configuration server, with or without a trailing "/".
    Core::String front;
};

}  // namespace Aot
