#include <fmt/format.h>

#include <exception>

#include "launcher/AotConfig.h"
#include "launcher/AotMgr.h"
#include "launcher/AotMgrCertificateHandlerImpl.h"
#include "platform/engine/FailureLog.h"
#include "platform/engine/JsonUtility.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebRequest.h"
#include "platform/tasks/Await.h"

namespace Aot {

Tasks::VoidTask AotMgr::InitConfigStart(int tryTime) {
    const Core::String url = AotConfig::GetFrontUrl();
    auto request = Engine::WebRequest::Get(url);
    request->SetCertificateHandler(Core::New<CertificateHandlerImpl>());
    std::exception_ptr failure;
    try {
        co_await Tasks::Await(request->SendWebRequest(), destroyCancellationToken());
        AotConfig::frontConfig = Engine::JsonUtility::FromJson<FrontConfig>(request->text());
        InitAssetPackageStart().Forget();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        tryTime = tryTime - 1;
        if (tryTime >= 1) {
            Engine::Debug::LogError(
                Core::String::FromUtf8(fmt::format("剩余尝试次数:{0} >> {1} \n{2}", tryTime, request->url().ToUtf8(),
                                                   Engine::DescribeException(failure).ToUtf8())));
            InitConfigStart(tryTime).Forget();
        } else {
            QuitGame();
        }
    }
    request->certificateHandler()->Dispose();
    request->Dispose();
}

}  // namespace Aot
