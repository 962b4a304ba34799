/*
 * Keeps the one running application and drives its frames: the constructor registers it in
 * current, Start boots it, and Run calls Step until Quit sets _quit. Each frame moves the clock,
 * drains posted work, updates behaviours and then runs the update steps. Other threads hand in
 * work through Post, which finds the queue by way of current.
 */
#include "platform/engine/Application.h"
#include "platform/engine/ResourceStore.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/Exceptions.h"
#include "platform/engine/FailureLog.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SplashScreen.h"
#include "platform/engine/TrustStore.h"

namespace Engine {
namespace {

// The running application; workers read it under the lock to post safely while it ends.
std::mutex currentMutex;
Application* current = nullptr;

}  // namespace

Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)),
      _mainThread(Core::New<MainThread>()),
      _scenes(std::make_unique<SceneManager>()),
      _resources(std::make_unique<ResourceStore>()) {
    // Registered last, once the members exist, because Post on another thread may use _mainThread
    // as soon as current is set.
    std::lock_guard lock(currentMutex);
    if (current) throw Core::InvalidOperationException(u"An application is already running.");
    current = this;
}

Application::~Application() {
    {
        std::lock_guard lock(currentMutex);
        current = nullptr;
    }
    // HasCurrent is already false here and the lock is free again, so clean-up code can call it
    // without a deadlock.
    _scenes->UnloadAll();
    _steps.clear();
    _mainThread->Discard();
}

Application& Application::Current() {
    std::lock_guard lock(currentMutex);
    if (!current) throw Core::InvalidOperationException(u"No application is running.");
    return *current;
}

bool Application::HasCurrent() noexcept {
    std::lock_guard lock(currentMutex);
    return current != nullptr;
}

void Application::Start(const SceneDescription& firstScene) {
    SplashScreen::Show();
    LoadHooks::Run(RuntimeInitializeLoadType::BeforeSplashScreen);
    if (!SplashScreen::WaitForStop(_settings.splashSeconds)) SplashScreen::Stop(SplashStopBehavior::FadeOut);
    LoadHooks::Run(RuntimeInitializeLoadType::BeforeSceneLoad);
    _scenes->LoadScene(firstScene, LoadSceneMode::Single);
    LoadHooks::Run(RuntimeInitializeLoadType::AfterSceneLoad);
}

void Application::Step(double deltaSeconds) {
    if (_quit) return;
    // The clock moves before any work, so everything in the frame sees its new time and count.
    ++_frameCount;
    _time += deltaSeconds;
    _deltaTime = deltaSeconds;
    _mainThread->Drain();
    _scenes->UpdateBehaviours();
    // The list is taken out before it runs, so a step can add others without disturbing the loop:
    // if A returns true and adds C while B returns false, A and C remain, in that order.
    auto due = std::move(_steps);
    _steps.clear();
    std::vector<std::function<bool()>> kept;
    for (auto& step : due) {
        bool again = false;
        try {
            again = step();
        } catch (...) {
            // again is still false here, so a step that throws is logged and dropped.
            LogException(std::current_exception());
        }
        if (again) kept.push_back(std::move(step));
    }
    for (auto& added : _steps)
        kept.push_back(std::move(added));
    _steps = std::move(kept);
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!_quit) {
        if (_settings.realTime) {
            const auto next = last + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(_settings.frameSeconds));
            std::this_thread::sleep_until(next);
            const auto now = Clock::now();
            Step(std::chrono::duration<double>(now - last).count());
            // Counting from now, not from next, means a late frame is not made up for: after 50 ms
            // with a 1/60 s step, a single Step gets about 0.05.
            last = now;
        } else {
            Step(_settings.frameSeconds);
        }
    }
    return _exitCode;
}

std::shared_ptr<const TrustStore> Application::TrustedAuthorities() {
    if (!_trust) _trust = std::make_shared<const TrustStore>(_settings.extraCaFile);
    return _trust;
}

void Application::AddUpdateStep(std::function<bool()> step) { _steps.push_back(std::move(step)); }

void Application::Post(std::function<void()> work) {
    Core::Ref<MainThread> target;
    {
        std::lock_guard lock(currentMutex);
        if (!current) return;
        // The copied reference keeps the queue alive if the application ends before the work is
        // posted below.
        target = current->_mainThread;
    }
    target->Post(std::move(work));
}

bool Application::IsMainThread() {
    std::lock_guard lock(currentMutex);
    return current && current->_mainThread->IsCurrent();
}

void Application::Quit(int exitCode) {
    Application& app = Current();
    // The first call wins: Quit(3) followed by Quit(0) still makes Run return 3.
    if (app._quit) return;
    app._quit = true;
    app._exitCode = exitCode;
    Debug::Log(Core::String::FromUtf8("Application: quit requested with exit code " + std::to_string(exitCode)));
}

double Time::time() { return Application::Current().Time(); }
double Time::deltaTime() { return Application::Current().DeltaTime(); }
std::int64_t Time::frameCount() { return Application::Current().FrameCount(); }

}  // namespace Engine
