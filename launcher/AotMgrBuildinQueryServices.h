// The launcher's answer to whether a package file ships inside the application: never.
#pragma once

#include "launcher/AotMgr.h"
#include "platform/assets/Services.h"

namespace Aot {

// Counts no file as built in, so that every file comes from the remote hosts or the cache.
class AotMgr::BuildinQueryServices : public Assets::IBuildinQueryServices {
public:
    BuildinQueryServices() = default;

    // False for every package and file.
    bool IsBuiltIn(const Core::String&, const Core::String&) override { return false; }
};

}  // namespace Aot
