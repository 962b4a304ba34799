/*
 * Builds X.509 certificates in memory with OpenSSL. Authorities, the leaves they issue and
 * self-signed leaves all go through Make, each with a fresh P-256 key; without an issuer and
 * signer key, Make signs the certificate with its own key. Certificate shares ownership of the
 * resulting pair and exports the certificate as PEM or DER. A failure to generate a key, build an
 * extension or sign throws std::runtime_error.
 */
#include "examples/certificates/Certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace Demo {
namespace {

// The shared pointer carries EVP_PKEY_free as its deleter, so the last copy frees the key.
std::shared_ptr<EVP_PKEY> NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("key generation failed");
    return {key, EVP_PKEY_free};
}

bool IsAddress(const std::string& host) {
    return host.find_first_not_of("0123456789.") == std::string::npos || host.find(':') != std::string::npos;
}

// `value` is in the syntax of OpenSSL's configuration files, such as "critical,CA:TRUE". The
// context supplies the certificates from which values like "hash" are computed.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("bad certificate extension " + value);
    // X509_add_ext stores a copy, so the extension made here still has to be freed; -1 appends it.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for subject key `key`, signed by `signerKey` as `issuer` (itself when null).
std::shared_ptr<X509> Make(const std::string& commonName, const std::shared_ptr<EVP_PKEY>& key, X509* issuer,
                           EVP_PKEY* signerKey, bool authority, const LeafOptions& options) {
    // Gives each certificate of this process its own serial number, also across threads.
    static std::atomic<long> serial{1};
    std::shared_ptr<X509> cert(X509_new(), X509_free);
    // The field counts from zero: 2 means version 3, the version that has extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
    // Both ends are offsets in seconds from now; the default end of 30 days is 2,592,000.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(options.validFrom.count()));
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(options.validTo.count()));
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // A self-signed certificate is its own issuer, so its subject name must be set before it is
    // copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (authority) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        std::string san;
        for (const auto& host : options.hosts)
            san += std::string(san.empty() ? "" : ",") + (IsAddress(host) ? "IP:" : "DNS:") + host;
        if (!san.empty()) AddExtension(cert.get(), signer, NID_subject_alt_name, san);
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // The identifier is a hash of the public key, which must therefore be set already.
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers all fields and extensions; a later change
    // would invalidate it.
    if (X509_sign(cert.get(), signerKey ? signerKey : key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("certificate signing failed");
    return cert;
}

}  // namespace

Certificate::Certificate(std::shared_ptr<X509> certificate, std::shared_ptr<EVP_PKEY> key)
    : _certificate(std::move(certificate)), _key(std::move(key)) {}

std::string Certificate::CertificatePem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _certificate.get());
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the text is copied before BIO_free.
    const long length = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    return pem;
}

std::vector<std::uint8_t> Certificate::CertificateDer() const {
    // With a null output i2d_X509 only returns the length. The second call moves the pointer it is
    // given past the written bytes, hence the separate `out`.
    const int length = i2d_X509(_certificate.get(), nullptr);
    std::vector<std::uint8_t> der(static_cast<std::size_t>(length));
    unsigned char* out = der.data();
    i2d_X509(_certificate.get(), &out);
    return der;
}

void Certificate::WriteCertificate(const std::filesystem::path& path) const {
    std::ofstream(path, std::ios::binary) << CertificatePem();
}

// Valid for 365 days instead of the 30 that LeafOptions gives a leaf; the start stays one hour
// back.
CertificateAuthority::CertificateAuthority(const std::string& commonName)
    : _root([&] {
          auto key = NewKey();
          LeafOptions validity;
          validity.validTo = std::chrono::hours(24 * 365);
          return Certificate(Make(commonName, key, nullptr, nullptr, true, validity), key);
      }()) {}

// The first host becomes the common name. The leaf has its own key, and the root's key only signs
// it.
Certificate CertificateAuthority::Issue(const LeafOptions& options) const {
    auto key = NewKey();
    const std::string cn = options.hosts.empty() ? "leaf" : options.hosts.front();
    return Certificate(Make(cn, key, _root.NativeCertificate(), _root.NativeKey(), false, options), key);
}

// Null issuer and signer key make it sign itself, yet it is marked CA:FALSE, unlike a root.
Certificate SelfSigned(const LeafOptions& options) {
    auto key = NewKey();
    const std::string cn = options.hosts.empty() ? "self" : options.hosts.front();
    return Certificate(Make(cn, key, nullptr, nullptr, false, options), key);
}

}  // namespace Demo
