// The asset package manager: its settings, its named packages and the default package.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/Package.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/SceneManager.h"

namespace Assets {

// Where the manager keeps its files.
struct ManagerSettings {
    // The folder of the local caches, one sub-folder per package.
    std::filesystem::path cacheRoot = "PackageCache";
    // The folder of the files that ship with the application, one sub-folder per package.
    std::filesystem::path builtinRoot = "BuiltinFiles";
    // The rate floor of every download try (1 KiB/s over the try's time limit).
    RateFloor downloadRateFloor = {};
};

// The process-wide manager; used on the main thread.
class PackageManager {
public:
    // Replaces the settings; packages made afterwards use them.
    static void SetSettings(ManagerSettings settings);
    // The current settings.
    static const ManagerSettings& Settings();

    // Makes the manager ready for packages; a second call before Destroy does nothing.
    static void Initialize();
    // Forgets every package and the default package.
    static void Destroy();

    // Creates the package `name`. Raises Core::InvalidOperationException before Initialize or when the
    // package exists, and Core::FormatException for a name that cannot be a folder name.
    static Core::Ref<Package> CreatePackage(const Core::String& name);
    // The package `name`, or null.
    static Core::Ref<Package> GetPackage(const Core::String& name);
    // Makes `package` the one that loads without a package name use.
    static void SetDefaultPackage(const Core::Ref<Package>& package);

    // Loads the raw asset at `address` from the default package.
    static Core::Ref<AssetHandle> LoadAssetAsync(const Core::String& address, std::uint32_t priority = 0);
    // Loads all assets at `address` from the default package.
    static Core::Ref<AllAssetsHandle> LoadAllAssetsAsync(const Core::String& address, std::uint32_t priority = 0);
    // Loads the scene at `address` from the default package.
    static Core::Ref<SceneHandle> LoadSceneAsync(const Core::String& address,
                                                 Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single,
                                                 bool activateOnLoad = true, std::uint32_t priority = 100);

private:
    static Package& Default();
};

}  // namespace Assets
