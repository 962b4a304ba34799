// The handle of an asset load by address: awaitable, with the loaded asset and a release.
#pragma once

#include "platform/assets/PackageOperation.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Assets {

// One asset load; the asset stays held by the handle until Release.
class AssetHandle : public PackageOperation {
public:
    // The loaded asset, null before success and after Release.
    const Core::Ref<Core::RefObject>& AssetObject() const noexcept { return _asset; }
    // The loaded asset as T, null when it is none or of another type.
    template <typename T>
    Core::Ref<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }
    // The address the load was asked for.
    const Core::String& Address() const noexcept { return _address; }
    // Drops the handle's hold on the asset and notes it in the log; does nothing once released.
    void Release();

private:
    friend class Package;
    Core::String _address;
    Core::Ref<Core::RefObject> _asset;
};

// The handle of a scene load by address; done once the scene is built.
class SceneHandle : public PackageOperation {
    friend class Package;
};

}  // namespace Assets
