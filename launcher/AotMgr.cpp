#include "launcher/AotMgr.h"

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneDescription.h"
#include "platform/tween/ScaleTween.h"

namespace Aot {

void AotMgr::Configure(const Engine::ComponentConfig& config) {
    const Core::String name = config.Get(u"logo");
    if (name.IsNull()) return;
    if (auto object = config.scene().Find(name)) logo = object->transform();
}

void AotMgr::Awake() {
    StartLogo();
    playMode = Assets::PlayMode::Host;
    InitConfigStart(8).Forget();
}

void AotMgr::StartLogo() {
    isLogoEnd = false;
    // Without a logo there is nothing to animate, and isLogoEnd stays false.
    if (!logo) return;
    std::weak_ptr<AotMgr> self = std::static_pointer_cast<AotMgr>(shared_from_this());
    Tween::Scale(logo, Engine::Vector3::Uniform(1), 2.0)->From(Engine::Vector3::Uniform(0.5f)).OnComplete([self] {
        if (auto mgr = self.lock()) mgr->isLogoEnd = true;
    });
}

void AotMgr::QuitGame() { Engine::Application::Quit(BootFailedExitCode); }

}  // namespace Aot
