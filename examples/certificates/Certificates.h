// Certificates made at run time for loopback hosts: an authority, leaves it issues (valid, expired, for
// another host) and self-signed ones. Nothing is stored on disk unless the caller writes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct x509_st;
struct evp_pkey_st;

namespace Demo {

// A certificate with its private key.
class Certificate {
public:
    Certificate(std::shared_ptr<x509_st> certificate, std::shared_ptr<evp_pkey_st> key);

    // The certificate in PEM form.
    std::string CertificatePem() const;
    // The certificate in DER form.
    std::vector<std::uint8_t> CertificateDer() const;
    // Writes the certificate (PEM) to a file.
    void WriteCertificate(const std::filesystem::path& path) const;

    // The OpenSSL objects, for servers and for issuing.
    x509_st* NativeCertificate() const noexcept { return _certificate.get(); }
    evp_pkey_st* NativeKey() const noexcept { return _key.get(); }

private:
    std::shared_ptr<x509_st> _certificate;
    std::shared_ptr<evp_pkey_st> _key;
};

// What a leaf certificate is issued for.
struct LeafOptions {
    // DNS names and IP addresses of the subject alternative names.
    std::vector<std::string> hosts{"localhost", "127.0.0.1"};
    // Start of validity relative to now.
    std::chrono::seconds validFrom = std::chrono::hours(-1);
    // End of validity relative to now.
    std::chrono::seconds validTo = std::chrono::hours(24 * 30);
};

// A certificate authority that issues leaf certificates.
class CertificateAuthority {
public:
    // A new authority with a fresh key and a self-signed certificate.
    explicit CertificateAuthority(const std::string& commonName = "Test Root CA");

    // The authority's own certificate.
    const Certificate& Root() const noexcept { return _root; }
    // A leaf certificate signed by this authority.
    Certificate Issue(const LeafOptions& options = {}) const;

private:
    Certificate _root;
};

// A leaf certificate signed by its own key.
Certificate SelfSigned(const LeafOptions& options = {});

}  // namespace Demo
