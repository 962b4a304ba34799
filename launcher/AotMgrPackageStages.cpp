// The asset package stages as far as the boot chain needs them before the package stages proper exist:
// stage 2 prepares the manager and the default package; the later stages hand over at once.
#include "launcher/AotConfig.h"
#include "launcher/AotMgr.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Await.h"

namespace Aot {

Tasks::VoidTask AotMgr::InitAssetPackageStart() {
    Assets::PackageManager::Initialize();
    auto package = Assets::PackageManager::CreatePackage(AotConfig::PACKAGE_NAME);
    Assets::PackageManager::SetDefaultPackage(package);
    co_return;
}

Tasks::VoidTask AotMgr::UpdatePackageVersionAsync(Core::Ref<Assets::Package> package) {
    DownloadAot2HotRes(std::move(package)).Forget();
    co_return;
}

Tasks::VoidTask AotMgr::UpdatePackageManifest(Core::Ref<Assets::Package> package, Core::String packageVersion) {
    static_cast<void>(packageVersion);
    DownloadAot2HotRes(std::move(package)).Forget();
    co_return;
}

Tasks::VoidTask AotMgr::DownloadAot2HotRes(Core::Ref<Assets::Package> package) {
    static_cast<void>(package);
    GotoAot2HotScene().Forget();
    co_return;
}

void AotMgr::OnDownloadError(const Core::String& fileName, const Core::String& error) {
    static_cast<void>(fileName);
    static_cast<void>(error);
}

void AotMgr::OnDownloadProgress(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                                std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes) {
    static_cast<void>(totalDownloadCount);
    static_cast<void>(currentDownloadCount);
    static_cast<void>(totalDownloadBytes);
    static_cast<void>(currentDownloadBytes);
}

Tasks::VoidTask AotMgr::GotoAot2HotScene() {
    EndLogo().Forget();
    co_return;
}

Tasks::VoidTask AotMgr::EndLogo() {
    if (!isLogoEnd) co_await Tasks::WaitUntil([this] { return isLogoEnd; });
    auto address = Core::String(u"Assets/Res/Aot2Hot/Scene/Aot2Hot") + Engine::SceneManager::SceneFileExtension;
    co_await Tasks::Await(
        Engine::Application::Current().Scenes().LoadSceneAsync(address, Engine::LoadSceneMode::Single));
}

}  // namespace Aot
