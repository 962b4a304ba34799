#include "launcher/LauncherRegistration.h"

#include "launcher/AOTGenericReferences.h"
#include "launcher/AotMgr.h"
#include "launcher/AvoidStripped.h"
#include "launcher/SavedAvoidStripped.h"
#include "launcher/SkipLogo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/LoadHooks.h"

namespace Aot {

void RegisterLauncher() {
    Engine::ComponentRegistry::Register<AotMgr>(u"Aot.AotMgr");
    Engine::ComponentRegistry::Register<AvoidStripped>(u"Aot.AvoidStripped");
    Engine::ComponentRegistry::Register<SavedAvoidStripped<Core::RefObject>>(u"Aot.SavedAvoidStripped[Core.Object]");
    Engine::ComponentRegistry::Register<AOTGenericReferences>(u"AOTGenericReferences");
    Engine::LoadHooks::Register(Engine::RuntimeInitializeLoadType::BeforeSplashScreen, &SkipLogo::BeforeSplashScreen);
}

}  // namespace Aot
