// The launcher component of the boot scene: logo animation and the chain of boot stages.
#pragma once

#include <cstdint>

#include "launcher/PackageWait.h"
#include "platform/assets/Package.h"
#include "platform/assets/PlayMode.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/VoidTask.h"

namespace Aot {

// Plays the logo animation, runs the boot stages one after the other on the main thread and finally
// replaces the boot scene with the hot-update scene. Registered with the engine as "Aot.AotMgr"; the boot
// scene's property "logo" names the object whose transform the animation scales.
class AotMgr : public Engine::Behaviour {
private:
    // The mode in which the asset package is initialised; the host mode from the wake-up on.
    Assets::PlayMode playMode = Assets::PlayMode::Host;

public:
    // The logo that the start-up animation scales; set by the boot scene, never by the launcher.
    Core::Ref<Engine::Transform> logo;

private:
    // False from the start of the logo animation until it has completed.
    bool isLogoEnd = false;

public:
    // The exit code that QuitGame requests. The launcher asks to quit only when the boot has failed, so the
    // code is never 0: a host program that returns the application's code reports the failure.
    static constexpr int BootFailedExitCode = 1;

    // Takes "logo" from the boot scene's description: the name of an object of that scene.
    void Configure(const Engine::ComponentConfig& config) override;

protected:
    // The wake-up handler: starts the logo, sets the play mode and starts the front configuration stage.
    void Awake() override;

private:
    friend class AotMgrTestAccess;
    class CertificateHandlerImpl;
    class RemoteServices;
    class BuildinQueryServices;
    class DecryptionServices;

    // Starts the logo animation and returns at once.
    void StartLogo();
    // Boot stage 1: fetches the front configuration; tryTime is the number of attempts left.
    Tasks::VoidTask InitConfigStart(int tryTime);
    // Boot stage 2: initialises the asset package manager and the package.
    Tasks::VoidTask InitAssetPackageStart();
    // Boot stage 3: asks the remote server for the package version.
    Tasks::VoidTask UpdatePackageVersionAsync(Core::Ref<Assets::Package> package);
    // Boot stage 4: updates the package manifest to that version.
    Tasks::VoidTask UpdatePackageManifest(Core::Ref<Assets::Package> package, Core::String packageVersion);
    // Boot stage 5: downloads the resources tagged "Aot2Hot".
    Tasks::VoidTask DownloadAot2HotRes(Core::Ref<Assets::Package> package);
    // Downloader callback: a file failed.
    void OnDownloadError(const Core::String& fileName, const Core::String& error);
    // Downloader callback: progress in files and bytes.
    void OnDownloadProgress(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                            std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes);
    // Boot stage 6: loads the hot-update assembly.
    Tasks::VoidTask GotoAot2HotScene();
    // Boot stage 7: waits for the logo, then loads the hot-update scene.
    Tasks::VoidTask EndLogo();
    // Asks the engine to quit with BootFailedExitCode; the only exit request of the launcher.
    void QuitGame();
    // The wait of stages 2 to 6: yields true when `operation` succeeded; when it failed, calls QuitGame and
    // yields false, and the stage returns without starting anything: if (!co_await SucceededOrQuit(op)) co_return;
    template <std::derived_from<Assets::PackageOperation> T>
    PackageWait<T> SucceededOrQuit(Core::Ref<T> operation) {
        return PackageWait<T>(std::move(operation), [this] { QuitGame(); });
    }
};

}  // namespace Aot
