// The front configuration: where the remote asset package lives, and two values for the hot-update code.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"

namespace Aot {

// A plain record filled from the front configuration file by member name; marked serializable.
class FrontConfig : public Core::RefObject {
    TOLVANE_CLASS(FrontConfig)
public:
    // Sets focusVersion to "0.0.0" and leaves the other fields null.
    FrontConfig() : focusVersion(u"0.0.0") {}

    // Not read by the launcher; for the hot-update code.
    Core::String focusVersion;
    // Not read by the launcher; for the hot-update code.
    Core::String cdn;
    // Base of the main remote URL of asset package files.
    Core::String defaultHostServer;
    // Base of the fallback remote URL of asset package files.
    Core::String fallbackHostServer;
};

}  // namespace Aot
