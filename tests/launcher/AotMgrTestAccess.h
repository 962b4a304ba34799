// Test access to the private state and stages of the launcher component.
#pragma once

#include "launcher/AotMgr.h"
#include "launcher/AotMgrBuildinQueryServices.h"
#include "launcher/AotMgrDecryptionServices.h"
#include "launcher/AotMgrRemoteServices.h"

namespace Aot {

// Reads the launcher component's private fields and starts its stages, as the engine and the stages do.
class AotMgrTestAccess {
public:
    static bool IsLogoEnd(const AotMgr& mgr) { return mgr.isLogoEnd; }
    static Assets::PlayMode PlayMode(const AotMgr& mgr) { return mgr.playMode; }
    static void InitConfigStart(AotMgr& mgr, int tryTime) { mgr.InitConfigStart(tryTime).Forget(); }
    static void EndLogo(AotMgr& mgr) { mgr.EndLogo().Forget(); }
    static void OnDownloadError(AotMgr& mgr, const Core::String& fileName, const Core::String& error) {
        mgr.OnDownloadError(fileName, error);
    }
    static void OnDownloadProgress(AotMgr& mgr, std::int32_t totalCount, std::int32_t currentCount,
                                   std::int64_t totalBytes, std::int64_t currentBytes) {
        mgr.OnDownloadProgress(totalCount, currentCount, totalBytes, currentBytes);
    }
    static Core::Ref<Assets::IRemoteServices> NewRemoteServices() { return Core::New<AotMgr::RemoteServices>(); }
    static Core::Ref<Assets::IBuildinQueryServices> NewBuildinQueryServices() {
        return Core::New<AotMgr::BuildinQueryServices>();
    }
    static Core::Ref<Assets::IDecryptionServices> NewDecryptionServices() {
        return Core::New<AotMgr::DecryptionServices>();
    }
};

}  // namespace Aot
