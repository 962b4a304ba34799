// The handle of a load of all assets at an address.
#pragma once

#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/base/Ref.h"

namespace Assets {

// A load of the asset at an address together with the assets it holds. A package's assets are raw bytes
// that hold no others, so the list is the one asset at the address.
class AllAssetsHandle : public AssetHandle {
public:
    // The loaded assets, empty before success and after Release.
    std::vector<Core::Ref<Core::RefObject>> AllAssetObjects() const {
        if (!AssetObject()) return {};
        return {AssetObject()};
    }
};

}  // namespace Assets
