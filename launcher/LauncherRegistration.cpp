#include "launcher/LauncherRegistration.h"

#include "launcher/AotMgr.h"
#include "launcher/SkipLogo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/LoadHooks.h"

namespace Aot {

void RegisterLauncher() {
    Engine::ComponentRegistry::Register<AotMgr>(u"Aot.AotMgr");
    Engine::LoadHooks::Register(Engine::RuntimeInitializeLoadType::BeforeSplashScreen, &SkipLogo::BeforeSplashScreen);
}

}  // namespace Aot
