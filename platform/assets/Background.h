// Work done off the main thread whose result is handed back to the main thread.
#pragma once

#include <exception>
#include <functional>
#include <thread>
#include <utility>

#include "platform/base/Ref.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"

namespace Assets {

// Runs `work` on a thread of its own and then `done(result)` at the next update step of the application
// that was running when it was called. When `work` raises, `failed` receives the error there instead.
// When that application has ended by then, nothing more runs.
template <typename Work, typename Done, typename Failed>
void RunInBackground(Work work, Done done, Failed failed) {
    Core::Ref<Engine::MainThread> main = Engine::Application::Current().mainThread();
    std::thread([main, work = std::move(work), done = std::move(done), failed = std::move(failed)]() mutable {
        try {
            auto result = work();
            main->Post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        } catch (...) {
            main->Post([failed = std::move(failed), error = std::current_exception()]() mutable { failed(error); });
        }
    }).detach();
}

}  // namespace Assets
