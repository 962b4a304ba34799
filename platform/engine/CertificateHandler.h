// The replaceable server-certificate check of web requests.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/base/Ref.h"

namespace Engine {

// Decides whether a web request accepts the server's certificate. The platform's own validation (chain to
// a trusted root, validity period, requested host) always applies as well: a handler can refuse a
// certificate that validation accepts, never accept one that it refuses.
class CertificateHandler : public Core::RefObject {
public:
    // Decides on the server certificate (DER bytes); called on the transfer's worker thread. By default it
    // accepts what the platform's validation accepts.
    virtual bool ValidateCertificate(std::span<const std::uint8_t> certificateData) {
        static_cast<void>(certificateData);
        return PlatformValidationPassed();
    }
    // Releases the handler; a request no longer consults a disposed handler.
    void Dispose() noexcept { _disposed = true; }
    // True once disposed.
    bool IsDisposed() const noexcept { return _disposed; }

    // Records the platform's verdict and asks ValidateCertificate; called by the web request.
    bool Check(bool platformVerdict, std::span<const std::uint8_t> certificateData) {
        _platformVerdict = platformVerdict;
        return ValidateCertificate(certificateData);
    }

protected:
    // Whether the certificate being checked passed the platform's normal validation.
    bool PlatformValidationPassed() const noexcept { return _platformVerdict; }

private:
    std::atomic<bool> _platformVerdict = false;
    std::atomic<bool> _disposed = false;
};

}  // namespace Engine
