// Making the launcher known to the engine.
#pragma once

namespace Aot {

// Registers the launcher component type "Aot.AotMgr", the keepers "Aot.AvoidStripped",
// "Aot.SavedAvoidStripped[Core.Object]" and "AOTGenericReferences", and SkipLogo's before-splash hook; call once before
// the application starts (a static library's unreferenced registrations would otherwise be dropped).
void RegisterLauncher();

}  // namespace Aot
