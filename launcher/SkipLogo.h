// Stops the engine's splash screen as early as the engine allows, before the first scene is shown.
#pragma once

#include "platform/base/Ref.h"

namespace Aot {
void RegisterLauncher();
}

// Registered by Aot::RegisterLauncher as a load-time hook that runs before the splash screen.
class SkipLogo : public Core::RefObject {
public:
    // Does nothing; the launcher never makes one.
    SkipLogo() = default;

private:
    friend void Aot::RegisterLauncher();

    // The load-time hook: starts AsyncSkip on the thread pool and returns at once.
    static void BeforeSplashScreen();
    // On a worker: stops the splash screen at once, without fading out.
    static void AsyncSkip();
};
