// Boot stages 6 and 7: the hot-update assembly descrambled, verified and loaded, then the hot-update scene.
#include <fmt/format.h>

#include "launcher/Aot2HotDigest.h"
#include "launcher/AotMgr.h"
#include "launcher/VorqDecryptionServices.h"
#include "platform/assets/PackageManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/Sha256.h"
#include "platform/hotupdate/AssemblyLoader.h"
#include "platform/tasks/Await.h"

namespace Aot {

Tasks::VoidTask AotMgr::GotoAot2HotScene() {
    Core::Ref<Assets::AssetHandle> handle =
        Assets::PackageManager::LoadAssetAsync(u"Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes", 0);
    if (!co_await SucceededOrQuit(handle)) co_return;
    Core::Ref<Assets::TextAsset> asset = handle->GetAsset<Assets::TextAsset>();
    if (!asset) throw Core::InvalidCastException(u"Assets/Res/Aot2Hot/Raw/Aot2Hot.bytes is not a text asset");
    Core::Ref<Core::ByteArray> image = VorqDecryptionServices::Decrypt(asset->SharedBytes());
    const std::string digest = Files::Sha256Hex(*image);
    if (digest != ExpectedAot2HotDigest()) {
        // Rejected code must be told apart from a network fault: the log says what was expected and found.
        Engine::Debug::LogError(Core::String::FromUtf8(fmt::format(
            "Aot2Hot.bytes rejected: its SHA-256 is {}, the build expects {}", digest, ExpectedAot2HotDigest())));
        QuitGame();
        co_return;
    }
    const Core::Assembly& assembly = HotUpdate::LoadAssembly(*image);
    handle->Release();
    Engine::Debug::Log(Core::String::FromUtf8(fmt::format("成功加载{0}热更程序集", assembly.FullName())));
    EndLogo().Forget();
}

Tasks::VoidTask AotMgr::EndLogo() {
    if (!isLogoEnd) co_await Tasks::WaitUntil([this] { return isLogoEnd; });
    Core::Ref<Assets::SceneHandle> scene = Assets::PackageManager::LoadSceneAsync(
        Core::String(u"Assets/Res/Aot2Hot/Scene/Aot2Hot") + Engine::SceneManager::SceneFileExtension,
        Engine::LoadSceneMode::Single, true, 100);
    // A load that fails raises its failure here, and the task layer writes it to the log.
    co_await Tasks::Await(scene);
}

}  // namespace Aot
