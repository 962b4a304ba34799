/*
 * Reads a stream to its end into a bundle, either at once or in a posted task that reports through
 * a request.
 */
#include "platform/assets/AssetBundle.h"

#include <array>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"

namespace Assets {

Core::Ref<AssetBundle> AssetBundle::LoadFromStream(Core::Stream& stream) {
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 64 * 1024> buffer{};
    // A read of 0 bytes ends the loop. Only the n bytes just read are appended, as a read may fill
    // less than the buffer.
    while (std::size_t n = stream.Read(buffer))
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
    return Core::New<AssetBundle>(std::move(bytes));
}

Core::Ref<BundleLoadRequest> BundleLoadRequest::LoadFromStreamAsync(Core::Ref<Core::Stream> stream) {
    auto request = Core::New<BundleLoadRequest>();
    request->Begin();
    // The closure shares ownership of request and stream, so both live until it has run.
    Engine::Application::Post([request, stream] {
        try {
            request->_bundle = AssetBundle::LoadFromStream(*stream);
            request->Succeed();
        } catch (const Core::Exception& e) {
            request->Fail(e.Message());
        }
    });
    return request;
}

}  // namespace Assets
