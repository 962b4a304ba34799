// Functions that run at load time, before the application shows its splash screen or first scene.
#pragma once

#include <functional>

namespace Engine {

// When a load-time hook runs.
enum class RuntimeInitializeLoadType { BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

// The process-wide list of load-time hooks; thread-safe.
class LoadHooks {
public:
    // Adds a hook; hooks of one kind run in the order added, once per application start.
    static void Register(RuntimeInitializeLoadType when, std::function<void()> hook);
    // Runs the hooks of one kind; called by Application::Start.
    static void Run(RuntimeInitializeLoadType when);
    // Forgets every hook (for tests that register their own).
    static void Clear();
};

}  // namespace Engine
