// A bundle of assets read from a stream: the bytes of one package file.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/PackageOperation.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"

namespace Assets {

// The content of one bundle file, read whole.
class AssetBundle : public Core::RefObject {
public:
    explicit AssetBundle(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

    // Reads the rest of `stream` into a bundle.
    static Core::Ref<AssetBundle> LoadFromStream(Core::Stream& stream);
    // The bundle's bytes.
    const std::vector<std::uint8_t>& bytes() const noexcept { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

// A bundle load in progress; done once the bundle has been read.
class BundleLoadRequest : public PackageOperation {
public:
    // Reads the rest of `stream` into a bundle, finishing at the next update step.
    static Core::Ref<BundleLoadRequest> LoadFromStreamAsync(Core::Ref<Core::Stream> stream);
    // The bundle once done, null before or on failure.
    const Core::Ref<AssetBundle>& assetBundle() const noexcept { return _bundle; }

private:
    Core::Ref<AssetBundle> _bundle;
};

}  // namespace Assets
