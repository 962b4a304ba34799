#include "platform/engine/WebRequest.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"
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

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The host part of a URL, without IPv6 brackets; empty when the URL has none.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* u = curl_url();
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

}  // namespace

// What the worker thread owns while the transfer runs; read by the main thread only after it has ended.
struct WebRequest::Transfer {
    std::string url;
    std::string host;
    long timeout = 0;
    std::size_t maxBytes = 0;
    std::shared_ptr<const TrustStore> trust;
    Core::Ref<CertificateHandler> handler;
    Core::Ref<MainThread> mainThread;

    std::atomic<bool> abort = false;
    std::thread worker;

    CURLcode code = CURLE_OK;
    long status = 0;
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
    std::string detail;

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        if (t->body.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }

    static int Verify(X509_STORE_CTX* ctx, void* self) {
        auto* t = static_cast<Transfer*>(self);
        // The host of this connection: the server name sent (which follows redirects), else the URL's host.
        std::string host = t->host;
        auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(ctx, SSL_get_ex_data_X509_STORE_CTX_idx()));
        if (const char* name = ssl ? SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name) : nullptr) host = name;
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
        if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1)
            X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
        const bool valid = X509_verify_cert(ctx) == 1;
        if (!t->handler || t->handler->IsDisposed()) return valid ? 1 : 0;
        std::vector<std::uint8_t> der;
        if (X509* leaf = X509_STORE_CTX_get0_cert(ctx)) {
            const int length = i2d_X509(leaf, nullptr);
            if (length > 0) {
                der.resize(static_cast<std::size_t>(length));
                unsigned char* out = der.data();
                i2d_X509(leaf, &out);
            }
        }
        if (t->handler->Check(valid, der) && valid) return 1;
        if (valid) X509_STORE_CTX_set_error(ctx, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }

    static CURLcode SetupTls(CURL*, void* sslContext, void* self) {
        auto* context = static_cast<SSL_CTX*>(sslContext);
        static_cast<Transfer*>(self)->trust->Apply(context);
        SSL_CTX_set_cert_verify_callback(context, &Transfer::Verify, self);
        return CURLE_OK;
    }

    // Drives the transfer in short polls, so that an abort ends it within one poll interval.
    CURLcode Perform(CURL* curl) {
        CURLM* multi = curl_multi_init();
        if (!multi) return CURLE_OUT_OF_MEMORY;
        curl_multi_add_handle(multi, curl);
        CURLcode result = CURLE_OK;
        int running = 1;
        while (running > 0) {
            if (abort.load()) {
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_OUT_OF_MEMORY;
                break;
            }
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 20, nullptr);
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
        curl_multi_remove_handle(multi, curl);
        curl_multi_cleanup(multi);
        return result;
    }

    void Run() {
        CURL* curl = curl_easy_init();
        if (!curl) {
            code = CURLE_FAILED_INIT;
            return;
        }
        char errors[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A transfer that starts on https never follows a redirect to plain http, where no certificate
        // would be checked.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, StartsOnHttps(url) ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // The authorities come from the shared trust store (SetupTls), not from files read per transfer.
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &Transfer::SetupTls);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        code = Perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        detail = errors;
        curl_easy_cleanup(curl);
    }
};

WebRequest::WebRequest(Core::String url) : _url(std::move(url)) {
    if (_url.IsNull()) throw Core::ArgumentNullException(u"url");
}

WebRequest::~WebRequest() { Dispose(); }

Core::Ref<WebRequest> WebRequest::Get(Core::String url) { return Core::New<WebRequest>(std::move(url)); }

void WebRequest::SetCertificateHandler(Core::Ref<CertificateHandler> handler) {
    if (_transfer) throw Core::InvalidOperationException(u"The request has already been sent.");
    _certificateHandler = std::move(handler);
}

void WebRequest::SetTimeout(int seconds) {
    if (_transfer) throw Core::InvalidOperationException(u"The request has already been sent.");
    _timeout = seconds < 0 ? 0 : seconds;
}

Core::Ref<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (_disposed) throw Core::ObjectDisposedException(u"The request has been disposed.");
    if (_transfer) throw Core::InvalidOperationException(u"The request has already been sent.");
    GlobalInit();
    Application& app = Application::Current();
    auto transfer = std::make_shared<Transfer>();
    transfer->url = _url.ToUtf8();
    transfer->host = HostOf(transfer->url);
    transfer->timeout = _timeout;
    transfer->maxBytes = app.Settings().maxResponseBytes;
    transfer->trust = app.TrustedAuthorities();
    transfer->handler = _certificateHandler;
    transfer->mainThread = app.mainThread();
    _transfer = transfer;
    _operation = Core::New<WebRequestAsyncOperation>(std::static_pointer_cast<WebRequest>(shared_from_this()));
    std::weak_ptr<WebRequest> self = std::static_pointer_cast<WebRequest>(shared_from_this());
    transfer->worker = std::thread([t = transfer.get(), self] {
        t->Run();
        t->mainThread->Post([self] {
            if (auto request = self.lock()) request->Finish();
        });
    });
    return _operation;
}

void WebRequest::Abort() noexcept {
    if (_transfer) _transfer->abort = true;
}

void WebRequest::Dispose() noexcept {
    if (_disposed) return;
    _disposed = true;
    if (!_transfer) return;
    _transfer->abort = true;
    if (_transfer->worker.joinable()) _transfer->worker.join();
    Finish();
}

void WebRequest::Finish() {
    if (isDone() || !_transfer) return;
    Transfer& t = *_transfer;
    if (t.worker.joinable()) t.worker.join();
    _responseCode = t.status;
    _body = std::move(t.body);
    if (t.code == CURLE_OK && t.status >= 400) {
        _result = Result::ProtocolError;
        _error = Core::String::FromUtf8("HTTP error " + std::to_string(t.status));
    } else if (t.code == CURLE_OK) {
        _result = Result::Success;
    } else if (t.tooLarge) {
        _result = Result::DataProcessingError;
        _error = Core::String::FromUtf8("Response body exceeds " + std::to_string(t.maxBytes) + " bytes");
        _body.clear();
    } else if (t.code == CURLE_ABORTED_BY_CALLBACK) {
        _result = Result::ConnectionError;
        _error = u"Request aborted";
    } else {
        _result = Result::ConnectionError;
        std::string text = curl_easy_strerror(t.code);
        if (!t.detail.empty()) text += ": " + t.detail;
        _error = Core::String::FromUtf8(text);
    }
}

Core::String WebRequest::text() const {
    return Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(_body.data()), _body.size()));
}

bool WebRequestAsyncOperation::IsDone() const {
    auto request = _request.lock();
    return !request || request->isDone();
}

void WebRequestAsyncOperation::ThrowIfFailed() const {
    auto request = _request.lock();
    if (!request) throw WebRequestException(u"The request is gone.");
    if (request->result() != WebRequest::Result::Success) throw WebRequestException(request->error());
}

void WebRequestAsyncOperation::Abort() {
    if (auto request = _request.lock()) request->Abort();
}

}  // namespace Engine
