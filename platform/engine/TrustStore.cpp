#include "platform/engine/TrustStore.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "platform/base/Exceptions.h"

namespace Engine {
namespace {

// The system's trusted roots.
constexpr const char* SystemBundle = "/etc/ssl/certs/ca-certificates.crt";

}  // namespace

TrustStore::TrustStore(const std::filesystem::path& extraCaFile) : _store(X509_STORE_new()) {
    if (!_store) throw Core::InvalidOperationException(u"Cannot create the store of trusted authorities.");
    X509_STORE_load_file(_store, SystemBundle);
    if (!extraCaFile.empty()) X509_STORE_load_file(_store, extraCaFile.c_str());
    // A missing file is not an error of the caller's; leave no failure behind for later OpenSSL calls.
    ERR_clear_error();
}

TrustStore::~TrustStore() { X509_STORE_free(_store); }

void TrustStore::Apply(ssl_ctx_st* context) const { SSL_CTX_set1_cert_store(context, _store); }

}  // namespace Engine
