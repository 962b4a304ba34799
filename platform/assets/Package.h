// A named asset package: host-mode initialisation, version and manifest update, downloads, loads by address.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/assets/AllAssetsHandle.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/PackageRequests.h"
#include "platform/assets/Services.h"
#include "platform/assets/TagDownloader.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/SceneManager.h"

namespace Assets {

struct PackageState;

// One package of the manager. Every call is made on the main thread; operations finish there.
class Package : public Core::RefObject {
public:
    // Use PackageManager::CreatePackage; public for Core::New.
    Package(Core::String name, std::filesystem::path cacheRoot, std::filesystem::path builtinRoot,
            RateFloor downloadRateFloor);
    ~Package() override;

    // The package's name.
    const Core::String& PackageName() const noexcept;

    // Initialises the package in host mode: a remote server with a local cache. A cached active version
    // is loaded so that cached assets can be used; a cache folder that cannot be made fails the operation. Raises
    // Core::ArgumentNullException without a remote service and Core::InvalidOperationException when already
    // initialised.
    Core::Ref<InitializeOperation> InitializeAsync(HostModeParameters parameters);
    // Asks the hosts (main, then fallback) for the current version; `appendTimeTicks` adds a time stamp
    // to the request so that no cache on the way answers it.
    Core::Ref<VersionOperation> FetchVersionAsync(bool appendTimeTicks, int timeoutSeconds);
    // Loads the manifest of `version`, from the cache or the hosts; `saveVersion` makes it the active
    // version that later boots start from.
    Core::Ref<ManifestOperation> UpdateManifestAsync(const Core::String& version, bool saveVersion, int timeoutSeconds);
    // A downloader of the files tagged `tag` that the cache lacks or holds damaged. Raises
    // Core::InvalidOperationException before a manifest is loaded.
    Core::Ref<TagDownloader> CreateTagDownloader(const Core::String& tag, int maxConcurrent, int retries,
                                                 int timeoutSeconds);
    // Loads the raw asset at `address` as a TextAsset. Loads run in the order started, whatever their priority.
    Core::Ref<AssetHandle> LoadAssetAsync(const Core::String& address, std::uint32_t priority);
    // Loads all assets at `address` (see AllAssetsHandle); it queues with the loads of LoadAssetAsync.
    Core::Ref<AllAssetsHandle> LoadAllAssetsAsync(const Core::String& address, std::uint32_t priority);
    // Loads the raw asset at `address` before it returns: the handle is finished, with the asset or the
    // reason the load failed.
    Core::Ref<AssetHandle> LoadAssetSync(const Core::String& address);
    // Loads the scene file at `address` and builds its scene. Raises Core::NotSupportedException for a
    // suspended load (`activateOnLoad` false).
    Core::Ref<SceneHandle> LoadSceneAsync(const Core::String& address, Engine::LoadSceneMode mode, bool activateOnLoad,
                                          std::uint32_t priority);

private:
    // Loads the asset at `address` into the new `handle`: at the next update step, or at once when `now`.
    void Load(const Core::Ref<AssetHandle>& handle, const Core::String& address, bool now);

    std::shared_ptr<PackageState> _state;
};

}  // namespace Assets
