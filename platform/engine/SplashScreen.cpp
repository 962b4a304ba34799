#include "platform/engine/SplashScreen.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Engine {
namespace {

struct SplashState {
    std::mutex mutex;
    std::condition_variable stopped;
    bool finished = false;
    std::optional<SplashScreen::StopRecord> last;
};

SplashState& State() {
    static SplashState state;
    return state;
}

}  // namespace

void SplashScreen::Stop(SplashStopBehavior behavior) {
    SplashState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.finished = true;
        s.last = StopRecord{behavior, std::this_thread::get_id()};
    }
    s.stopped.notify_all();
}

bool SplashScreen::isFinished() {
    SplashState& s = State();
    std::lock_guard lock(s.mutex);
    return s.finished;
}

std::optional<SplashScreen::StopRecord> SplashScreen::LastStop() {
    SplashState& s = State();
    std::lock_guard lock(s.mutex);
    return s.last;
}

void SplashScreen::Show() {
    SplashState& s = State();
    std::lock_guard lock(s.mutex);
    s.finished = false;
    s.last.reset();
}

bool SplashScreen::WaitForStop(double seconds) {
    SplashState& s = State();
    std::unique_lock lock(s.mutex);
    return s.stopped.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return s.finished; });
}

}  // namespace Engine
