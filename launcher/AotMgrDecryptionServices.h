// Opening scrambled bundle files with the launcher's descrambler; declared for the package manager, never installed.
#pragma once

#include "launcher/AotMgr.h"
#include "platform/assets/Services.h"

namespace Aot {

// Reads a bundle file whole, descrambles it and opens the bundle from the descrambled bytes in memory.
class AotMgr::DecryptionServices : public Assets::IDecryptionServices {
public:
    DecryptionServices() = default;

    // Opens the descrambled bundle now.
    Core::Ref<Assets::AssetBundle> LoadBundle(const Assets::DecryptFileInfo& info,
                                              Core::Ref<Core::Stream>& managedStream) override;
    // Opens the descrambled bundle at the next update step.
    Core::Ref<Assets::BundleLoadRequest> LoadBundleAsync(const Assets::DecryptFileInfo& info,
                                                         Core::Ref<Core::Stream>& managedStream) override;
};

}  // namespace Aot
