// Where the package files are found on the remote hosts of the front configuration.
#pragma once

#include "launcher/AotConfig.h"
#include "launcher/AotMgr.h"
#include "platform/assets/Services.h"

namespace Aot {

// Joins the front configuration's hosts and a file name with one "/", whatever the host ends with.
class AotMgr::RemoteServices : public Assets::IRemoteServices {
public:
    RemoteServices() = default;

    // The main host of the front configuration, "/", the file name.
    Core::String GetMainUrl(const Core::String& fileName) override {
        return AotConfig::frontConfig->defaultHostServer + u"/" + fileName;
    }
    // The fallback host of the front configuration, "/", the file name.
    Core::String GetFallbackUrl(const Core::String& fileName) override {
        return AotConfig::frontConfig->fallbackHostServer + u"/" + fileName;
    }
};

}  // namespace Aot
