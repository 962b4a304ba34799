/*
 * Sets up one libcurl GET and translates its ending into an HttpOutcome. The constructor puts the
 * whole policy on the easy handle and registers callbacks that receive the transfer's own address.
 * While a session drives the handle, SetupTls prepares the TLS context, Verify judges the server
 * certificate, and Write counts the body and passes it to the sink. Write can only stop libcurl by
 * an error, so it leaves a flag behind that End reads to tell an oversized or refused body from a
 * network failure.
 */
#include "platform/engine/HttpTransfer.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/HttpNative.h"
#include "platform/engine/TrustStore.h"

namespace Engine {
namespace {

// True when the URL's scheme is https, in any letter case.
bool StartsOnHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

// The host part of a URL, without IPv6 brackets; empty when the URL has none.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* u = curl_url();
    char* part = nullptr;
    // Parsed by libcurl itself, so the host checked against the certificate is read by the same
    // rules as the host connected to.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
    // "[::1]" becomes "::1", the form that the IP address check in Verify can parse.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

// The server certificate of a verification, in DER form.
std::vector<std::uint8_t> LeafDer(X509_STORE_CTX* ctx) {
    std::vector<std::uint8_t> der;
    if (X509* leaf = X509_STORE_CTX_get0_cert(ctx)) {
        // The first call only measures. The second writes and moves its pointer past the end, so
        // it gets a copy of the data pointer.
        const int length = i2d_X509(leaf, nullptr);
        if (length > 0) {
            der.resize(static_cast<std::size_t>(length));
            unsigned char* out = der.data();
            i2d_X509(leaf, &out);
        }
    }
    return der;
}

}  // namespace

void EnsureCurlReady() {
    static std::once_flag once;
    // Both the transfer and the session constructor come through here; threads that arrive during
    // the initialisation wait for it to finish.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The transport's callbacks, with access to the transfer they serve.
struct HttpCallbacks {
    // Returns the number of bytes taken; any other number makes libcurl end the transfer with a
    // write error.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        const std::size_t n = size * count;
        const std::uint64_t received = t->_received.load(std::memory_order_relaxed);
        // Checked before the sink sees the chunk, so it never gets more than the limit. With a
        // limit of 10 and 8 bytes received, 2 more are accepted, while 3 more stop the transfer
        // and none of those 3 are delivered.
        if (received + n > t->_options.maxBodyBytes) {
            t->_tooLarge = true;
            return 0;
        }
        if (t->_sink && !t->_sink(std::span(reinterpret_cast<const std::uint8_t*>(data), n))) {
            t->_refused = true;
            return 0;
        }
        // Counted only once the sink has accepted the bytes. A plain load and store are enough
        // because only the driving thread writes the counter; other threads merely read it for
        // progress.
        t->_received.store(received + n, std::memory_order_relaxed);
        return n;
    }

    // Replaces OpenSSL's own verification step for the connection: 1 lets the handshake go on, 0
    // ends it.
    static int Verify(X509_STORE_CTX* ctx, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        // The host of this connection is the one of the URL being fetched, which follows redirects; the server
        // name sent would not do, as none is sent to an IP address.
        const char* url = nullptr;
        curl_easy_getinfo(t->_native->easy, CURLINFO_EFFECTIVE_URL, &url);
        const std::string host = HostOf(url ? url : t->_url);
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
        // An address must match the certificate's IP entries and a name its DNS entries. The first
        // call fails for anything that is not an address, which selects the name. Either must be
        // set before X509_verify_cert, which checks it along with the chain.
        if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1)
            X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
        // Without a trust store the chain is not examined at all and the verdict is false.
        const bool valid = t->_options.trust && X509_verify_cert(ctx) == 1;
        if (!t->_options.certificateCheck) return valid ? 1 : 0;
        // The check runs even after a negative verdict, so that it can see the certificate, but
        // its approval cannot turn that verdict around.
        if (t->_options.certificateCheck(valid, LeafDer(ctx)) && valid) return 1;
        // The chain itself was valid, so without this the context would still report success as
        // the reason for the rejection.
        if (valid) X509_STORE_CTX_set_error(ctx, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }

    static CURLcode SetupTls(CURL*, void* sslContext, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        auto* context = static_cast<SSL_CTX*>(sslContext);
        if (t->_options.trust) t->_options.trust->Apply(context);
        // Passes the transfer on as the argument that Verify receives.
        SSL_CTX_set_cert_verify_callback(context, &HttpCallbacks::Verify, self);
        return CURLE_OK;
    }
};

HttpTransfer::HttpTransfer(std::string url, HttpOptions options, Sink sink)
    : _url(std::move(url)), _options(std::move(options)), _sink(std::move(sink)), _native(std::make_unique<Native>()) {
    EnsureCurlReady();
    CURL* easy = curl_easy_init();
    if (!easy) throw Core::InvalidOperationException(u"Cannot create an HTTP transfer.");
    _native->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its timeouts, which would not suit transfers driven on
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer and those to the transfer below, so neither the buffer nor the
    // transfer may move while the handle lives.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _native->errors);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsOnHttps(_url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, _options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(_options.maxRedirects));
    if (_options.timeLimit == HttpTimeLimit::Whole) {
        // libcurl takes 0 as no limit, just as the options do.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_options.timeoutSeconds));
    } else if (_options.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(_options.timeoutSeconds));
        // At least 1, because a limit of 0 would switch the rate check off, and at most what
        // libcurl's long parameter can hold.
        const std::uint64_t floor = std::clamp<std::uint64_t>(_options.minBytesPerSecond, 1, LONG_MAX);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(floor));
        // With timeoutSeconds 30, minBytesPerSecond 1 and no window given, connecting may take 30
        // seconds, and so may a stretch without data.
        const int window = _options.rateWindowSeconds > 0 ? _options.rateWindowSeconds : _options.timeoutSeconds;
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(window));
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The authorities come from the shared trust store (SetupTls), not from files read per connection.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &HttpCallbacks::SetupTls);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpCallbacks::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

// The handle goes first; the error buffer it points to is freed afterwards with the Native struct.
HttpTransfer::~HttpTransfer() { curl_easy_cleanup(_native->easy); }

void HttpTransfer::End(int code) {
    const auto result = static_cast<CURLcode>(code);
    _outcome = {};
    curl_easy_getinfo(_native->easy, CURLINFO_RESPONSE_CODE, &_outcome.status);
    // The flags come before the result code, which would show only a write error for a body that
    // Write stopped.
    if (_tooLarge) {
        _outcome.kind = HttpOutcome::Kind::TooLarge;
        _outcome.text = fmt::format("{}: the body exceeds {} bytes", _url, _options.maxBodyBytes);
    } else if (_refused) {
        _outcome.kind = HttpOutcome::Kind::Refused;
        _outcome.text = fmt::format("{}: the body could not be stored", _url);
    } else if (result == CURLE_OK) {
        _outcome.kind = HttpOutcome::Kind::Completed;
        _outcome.text = fmt::format("{}: HTTP {}", _url, _outcome.status);
    } else {
        _outcome.kind = HttpOutcome::Kind::Failed;
        _outcome.reason = curl_easy_strerror(result);
        // The error buffer is more specific than the general text for the code, but may be empty.
        if (_native->errors[0] != '\0') _outcome.reason += fmt::format(": {}", _native->errors);
        _outcome.text = fmt::format("{}: {}", _url, _outcome.reason);
    }
}

void HttpTransfer::Abandon() { _outcome = {HttpOutcome::Kind::Aborted, 0, {}, fmt::format("{}: aborted", _url)}; }

}  // namespace Engine
