/*
 * Gives up the asset reference and logs the address, once per asset.
 */
#include "platform/assets/AssetHandle.h"

#include "platform/engine/Log.h"

namespace Assets {

void AssetHandle::Release() {
    if (!_asset) return;
    _asset.reset();
    Engine::Debug::Log(Core::String(u"Assets: released ") + _address);
}

}  // namespace Assets
