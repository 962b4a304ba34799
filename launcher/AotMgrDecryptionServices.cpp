#include "launcher/AotMgrDecryptionServices.h"

#include <fmt/format.h>

#include "launcher/VorqDecryptionServices.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"
#include "platform/files/WholeFile.h"

namespace Aot {
namespace {

// The descrambled bytes of the file at `path`, in a new in-memory stream.
Core::Ref<Core::Stream> OpenDescrambled(const Core::String& path) {
    std::optional<std::string> stored = Files::ReadWholeFile(path.ToUtf8());
    if (!stored) throw Core::IOException(fmt::format("Could not find file '{}'.", path));
    auto bytes = Core::New<const Core::ByteArray>(stored->begin(), stored->end());
    Core::Ref<Core::ByteArray> plain = VorqDecryptionServices::Decrypt(bytes);
    return Core::New<Core::MemoryStream>(*plain);
}

}  // namespace

Core::Ref<Assets::AssetBundle> AotMgr::DecryptionServices::LoadBundle(const Assets::DecryptFileInfo& info,
                                                                      Core::Ref<Core::Stream>& managedStream) {
    managedStream = OpenDescrambled(info.fileLoadPath);
    return Assets::AssetBundle::LoadFromStream(*managedStream);
}

Core::Ref<Assets::BundleLoadRequest> AotMgr::DecryptionServices::LoadBundleAsync(
    const Assets::DecryptFileInfo& info, Core::Ref<Core::Stream>& managedStream) {
    managedStream = OpenDescrambled(info.fileLoadPath);
    return Assets::BundleLoadRequest::LoadFromStreamAsync(managedStream);
}

}  // namespace Aot
