// The certificate authorities that web requests trust, read once and shared by every transfer.
#pragma once

#include <filesystem>

struct ssl_ctx_st;
struct x509_store_st;

namespace Engine {

// The system's trusted roots plus an application's extra authority. Reading and parsing the roots is the
// costly part of a TLS set-up, so an application does it once and its transfers share the result.
class TrustStore {
public:
    // Reads the system's roots and, unless the path is empty, the extra authority (PEM). An unreadable
    // extra file adds nothing, so that its certificates stay untrusted. Raises Core::InvalidOperationException
    // when no store can be made.
    explicit TrustStore(const std::filesystem::path& extraCaFile);
    ~TrustStore();
    TrustStore(const TrustStore&) = delete;
    TrustStore& operator=(const TrustStore&) = delete;

    // Makes a TLS context verify against these authorities; safe from any thread.
    void Apply(ssl_ctx_st* context) const;

private:
    x509_store_st* _store;
};

}  // namespace Engine
