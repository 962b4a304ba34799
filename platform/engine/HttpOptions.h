// The policy of an HTTP(S) transfer: whom it trusts, how long it may take, how much it accepts, where it
// may be redirected.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Engine {

class TrustStore;

// What a transfer's time limit bounds.
enum class HttpTimeLimit {
    // The whole transfer, from connecting to the last byte.
    Whole,
    // Connecting, and any stretch of that many seconds in which less than minBytesPerSecond arrives: a
    // transfer that keeps arriving may take longer.
    Idle,
};

// Decides on a server certificate after the platform's validation: receives that validation's verdict and
// the certificate (DER). The connection goes on only when both accept. Called on the transfer's thread.
using CertificateCheck = std::function<bool(bool platformVerdict, std::span<const std::uint8_t> certificate)>;

// The options every transfer of the system is made with; see DefaultHttpOptions for the application's.
struct HttpOptions {
    // The authorities that https servers must chain to; null trusts none, so that every https transfer fails.
    std::shared_ptr<const TrustStore> trust;
    // Seconds for the time limit; 0 for none.
    int timeoutSeconds = 0;
    // What the time limit bounds.
    HttpTimeLimit timeLimit = HttpTimeLimit::Whole;
    // For an idle limit: the slowest rate that counts as arriving, in bytes per second averaged over
    // rateWindowSeconds; 1 ends only a transfer that receives nothing.
    std::uint64_t minBytesPerSecond = 1;
    // For an idle limit: the seconds over which the rate is taken; 0 for timeoutSeconds.
    int rateWindowSeconds = 0;
    // The largest body accepted; a longer one ends the transfer as too large.
    std::uint64_t maxBodyBytes = 16 * 1024 * 1024;
    // Redirects followed at most (0 follows none). A transfer that starts on https follows redirects to
    // https only, so that no redirect moves it past the certificate check.
    int maxRedirects = 32;
    // The extra certificate check; empty leaves the decision to the platform's validation.
    CertificateCheck certificateCheck;
};

// The running application's options: its trusted authorities, its response size limit and its web request
// time limit over the whole transfer, no extra certificate check. Main thread only.
HttpOptions DefaultHttpOptions();

}  // namespace Engine
