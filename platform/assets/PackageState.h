// What one package shares with its operations: name, cache, services and the active manifest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/assets/FileDownloader.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/Services.h"
#include "platform/base/String.h"

namespace Assets {

// The inner state of a package; touched on the main thread only.
struct PackageState {
    Core::String name;
    std::string nameUtf8;
    std::filesystem::path builtinRoot;
    std::optional<PackageCache> cache;
    HostModeParameters services;
    bool initialized = false;
    // The rate floor of its download tries.
    RateFloor downloadRateFloor;
    std::shared_ptr<const PackageManifest> manifest;

    // The folder of a built-in file of this package.
    std::filesystem::path BuiltinPath(std::string_view fileName) const {
        return builtinRoot / nameUtf8 / std::string(fileName);
    }
    // True when the services say that `file` ships with the application.
    bool IsBuiltIn(const ManifestFile& file) const {
        return services.buildinQueryServices &&
               services.buildinQueryServices->IsBuiltIn(name, Core::String::FromUtf8(file.name));
    }
    // Where `file` is read from: the built-in folder or the cache.
    std::filesystem::path LoadPath(const ManifestFile& file) const {
        return IsBuiltIn(file) ? BuiltinPath(file.name) : cache->FilePath(file.name);
    }
};

}  // namespace Assets
