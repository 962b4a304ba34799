// Test access to the private state and stages of the launcher component.
#pragma once

#include "launcher/AotMgr.h"

namespace Aot {

// Reads the launcher component's private fields and starts its stages, as the engine and the stages do.
class AotMgrTestAccess {
public:
    static bool IsLogoEnd(const AotMgr& mgr) { return mgr.isLogoEnd; }
    static Assets::PlayMode PlayMode(const AotMgr& mgr) { return mgr.playMode; }
    static void InitConfigStart(AotMgr& mgr, int tryTime) { mgr.InitConfigStart(tryTime).Forget(); }
    static void EndLogo(AotMgr& mgr) { mgr.EndLogo().Forget(); }
};

}  // namespace Aot
