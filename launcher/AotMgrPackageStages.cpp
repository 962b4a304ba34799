// Boot stages 2 to 5: the asset package brought up to date and the "Aot2Hot" resources downloaded.
#include <fmt/format.h>

#include "launcher/AotConfig.h"
#include "launcher/AotMgr.h"
#include "launcher/AotMgrBuildinQueryServices.h"
#include "launcher/AotMgrRemoteServices.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/Log.h"

namespace Aot {

Tasks::VoidTask AotMgr::InitAssetPackageStart() {
    Assets::PackageManager::Initialize();
    Core::Ref<Assets::Package> package = Assets::PackageManager::CreatePackage(AotConfig::PACKAGE_NAME);
    Assets::PackageManager::SetDefaultPackage(package);
    Assets::HostModeParameters parameters;
    parameters.remoteServices = Core::New<RemoteServices>();
    parameters.buildinQueryServices = Core::New<BuildinQueryServices>();
    Core::Ref<Assets::InitializeOperation> operation = package->InitializeAsync(std::move(parameters));
    if (!co_await SucceededOrQuit(operation)) co_return;
    UpdatePackageVersionAsync(package).Forget();
}

Tasks::VoidTask AotMgr::UpdatePackageVersionAsync(Core::Ref<Assets::Package> package) {
    Core::Ref<Assets::VersionOperation> operation = package->FetchVersionAsync(true, 60);
    if (!co_await SucceededOrQuit(operation)) co_return;
    Core::String version = operation->PackageVersion();
    Engine::Debug::Log(Core::String(u"Updated package Version : ") + version);
    UpdatePackageManifest(package, version).Forget();
}

Tasks::VoidTask AotMgr::UpdatePackageManifest(Core::Ref<Assets::Package> package, Core::String packageVersion) {
    Core::Ref<Assets::ManifestOperation> operation = package->UpdateManifestAsync(packageVersion, true, 60);
    if (!co_await SucceededOrQuit(operation)) co_return;
    DownloadAot2HotRes(package).Forget();
}

Tasks::VoidTask AotMgr::DownloadAot2HotRes(Core::Ref<Assets::Package> package) {
    Core::Ref<Assets::TagDownloader> downloader = package->CreateTagDownloader(u"Aot2Hot", 10, 3, 60);
    // The callbacks hold the component weakly: the downloader may outlive the boot scene.
    std::weak_ptr<AotMgr> self = std::static_pointer_cast<AotMgr>(shared_from_this());
    downloader->OnDownloadErrorCallback = [self](const Core::String& fileName, const Core::String& error) {
        if (auto mgr = self.lock()) mgr->OnDownloadError(fileName, error);
    };
    downloader->OnDownloadProgressCallback = [self](std::int32_t totalCount, std::int32_t currentCount,
                                                    std::int64_t totalBytes, std::int64_t currentBytes) {
        if (auto mgr = self.lock()) mgr->OnDownloadProgress(totalCount, currentCount, totalBytes, currentBytes);
    };
    if (downloader->TotalDownloadCount() == 0) {
        GotoAot2HotScene().Forget();
        co_return;
    }
    downloader->BeginDownload();
    if (!co_await SucceededOrQuit(downloader)) co_return;
    GotoAot2HotScene().Forget();
}

void AotMgr::OnDownloadError(const Core::String& fileName, const Core::String& error) {
    Engine::Debug::LogError(Core::String(u"OnDownloadError:") + fileName + u" > " + error);
}

void AotMgr::OnDownloadProgress(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                                std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes) {
    Engine::Debug::LogWarning(
        Core::String::FromUtf8(fmt::format("正在下载({0}/{1}): {2}KB/{3}KB", currentDownloadCount, totalDownloadCount,
                                           currentDownloadBytes >> 10, totalDownloadBytes >> 10)));
}

}  // namespace Aot
