// The certificate check of the front configuration request.
#pragma once

#include "launcher/AotMgr.h"
#include "platform/engine/CertificateHandler.h"

namespace Aot {

// Accepts a server certificate only when it passes the platform's normal validation (a chain to a
// trusted root, within its validity period, issued for the requested host).
class AotMgr::CertificateHandlerImpl : public Engine::CertificateHandler {
public:
    CertificateHandlerImpl() = default;

    // Accepts what the platform's validation accepted, nothing else.
    bool ValidateCertificate(std::span<const std::uint8_t> certificateData) override;
};

}  // namespace Aot
