// The engine's splash screen, shown from the start until stopped or until its time has passed.
#pragma once

#include <optional>
#include <thread>

namespace Engine {

// How the splash screen stops.
enum class SplashStopBehavior { StopImmediate, FadeOut };

// The splash screen of the running application; thread-safe.
class SplashScreen {
public:
    // Stops the splash screen; may be called from any thread.
    static void Stop(SplashStopBehavior behavior);
    // True once the splash screen is no longer shown.
    static bool isFinished();

    // How the last stop was requested, and on which thread; empty when never stopped.
    struct StopRecord {
        SplashStopBehavior behavior;
        std::thread::id thread;
    };
    // The record of the last stop request.
    static std::optional<StopRecord> LastStop();
    // Shows the splash screen again (at application start).
    static void Show();
    // Waits up to the given seconds for a stop; returns whether the splash has finished.
    static bool WaitForStop(double seconds);
};

}  // namespace Engine
