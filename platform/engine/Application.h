// The running application: settings, the frame loop on the main thread, the clock, quit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/RuntimePlatform.h"
#include "platform/engine/SceneDescription.h"

namespace Engine {

class SceneManager;
class TrustStore;

// What an application is started with.
struct ApplicationSettings {
    // The platform the application reports.
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // The folder of built-in resources stored as files: "<name>.json" holds the fields of resource <name>.
    std::filesystem::path resourcesFolder;
    // An extra trusted certificate authority (PEM) for web requests, on top of the system's; empty for none.
    std::filesystem::path extraCaFile;
    // The largest response body a web request accepts; a larger one fails the request.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    // Seconds a web request may take, from connecting to the last byte, unless it sets a limit of its own:
    // a host that accepts and never answers fails the request instead of holding it forever.
    int webRequestTimeoutSeconds = 60;
    // How long Start waits, in real seconds, for a load-time hook to stop the splash screen.
    double splashSeconds = 2.0;
    // Whether Run paces frames in real time (false runs frames back to back with a fixed step).
    bool realTime = true;
    // The frame step of Run in seconds.
    double frameSeconds = 1.0 / 60.0;
};

// One running application; the constructing thread becomes the main thread. One at a time.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; raises Core::InvalidOperationException when there is none.
    static Application& Current();
    // True while an application exists.
    static bool HasCurrent() noexcept;

    // The settings the application was made with.
    const ApplicationSettings& Settings() const noexcept { return _settings; }
    // The running platform.
    static RuntimePlatform platform() { return Current()._settings.platform; }
    // Changes the reported platform.
    void SetPlatform(RuntimePlatform platform) { _settings.platform = platform; }

    // Boots: runs the before-splash hooks, waits for the splash screen, runs the before-scene hooks,
    // loads the first scene (waking its behaviours up) and runs the after-scene hooks.
    void Start(const SceneDescription& firstScene);
    // Runs one frame that advances the clock by deltaSeconds; does nothing once quit was requested.
    void Step(double deltaSeconds);
    // Runs frames until quit is requested and returns the exit code.
    int Run();

    // Adds a step that runs in every update step until it returns false; steps added during an update
    // step first run in the next one.
    void AddUpdateStep(std::function<bool()> step);
    // Queues work for the next update step; from any thread (dropped when no application runs).
    static void Post(std::function<void()> work);
    // The main-thread queue, for workers that may outlive the application.
    const Core::Ref<MainThread>& mainThread() const noexcept { return _mainThread; }
    // True when called on the main thread of the running application.
    static bool IsMainThread();

    // Asks the application to end after the current frame, noting the request and its code in the log.
    static void Quit(int exitCode = 0);
    // True once quit was requested.
    bool IsQuitRequested() const noexcept { return _quit; }
    // The exit code given to Quit.
    int ExitCode() const noexcept { return _exitCode; }

    // The authorities its web requests trust (the system's and the settings' extra one), read at the
    // first call and shared afterwards; main thread only.
    std::shared_ptr<const TrustStore> TrustedAuthorities();

    // The scenes of the application.
    SceneManager& Scenes() noexcept { return *_scenes; }

    // Seconds of frame time since start.
    double Time() const noexcept { return _time; }
    // The frame time of the current frame, in seconds.
    double DeltaTime() const noexcept { return _deltaTime; }
    // Frames run so far.
    std::int64_t FrameCount() const noexcept { return _frameCount; }

private:
    friend class Resources;
    struct ResourceStore;

    ApplicationSettings _settings;
    Core::Ref<MainThread> _mainThread;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<ResourceStore> _resources;
    std::shared_ptr<const TrustStore> _trust;
    std::vector<std::function<bool()>> _steps;
    bool _quit = false;
    int _exitCode = 0;
    double _time = 0;
    double _deltaTime = 0;
    std::int64_t _frameCount = 0;
};

// The frame clock of the running application.
class Time {
public:
    // Seconds of frame time since start.
    static double time();
    // The frame time of the current frame, in seconds.
    static double deltaTime();
    // Frames run so far.
    static std::int64_t frameCount();
};

}  // namespace Engine
