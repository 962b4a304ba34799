#include "launcher/SkipLogo.h"

#include "platform/engine/SplashScreen.h"
#include "platform/tasks/ThreadPool.h"

void SkipLogo::BeforeSplashScreen() { Tasks::ThreadPool::Run(&SkipLogo::AsyncSkip); }

void SkipLogo::AsyncSkip() { Engine::SplashScreen::Stop(Engine::SplashStopBehavior::StopImmediate); }
