#include "launcher/AotMgrCertificateHandlerImpl.h"

namespace Aot {

bool AotMgr::CertificateHandlerImpl::ValidateCertificate(std::span<const std::uint8_t> certificateData) {
    static_cast<void>(certificateData);
    return PlatformValidationPassed();
}

}  // namespace Aot
