#include "platform/engine/WebRequest.h"

#include <atomic>
#include <string>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/HttpSession.h"
#include "platform/engine/MainThread.h"

namespace Engine {

// What the worker thread owns while the transfer runs; read by the main thread only after it has ended.
struct WebRequest::Transfer {
    std::string url;
    HttpOptions options;
    Core::Ref<MainThread> mainThread;
    std::atomic<bool> abort = false;
    std::thread worker;
    HttpResponse response;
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
    Application& app = Application::Current();
    auto transfer = std::make_shared<Transfer>();
    transfer->url = _url.ToUtf8();
    transfer->options = DefaultHttpOptions();
    if (_timeout > 0) transfer->options.timeoutSeconds = _timeout;
    if (Core::Ref<CertificateHandler> handler = _certificateHandler) {
        // A disposed handler is no longer consulted: the platform's validation alone decides.
        transfer->options.certificateCheck = [handler](bool valid, std::span<const std::uint8_t> certificate) {
            return handler->IsDisposed() ? valid : handler->Check(valid, certificate);
        };
    }
    transfer->mainThread = app.mainThread();
    _transfer = transfer;
    _operation = Core::New<WebRequestAsyncOperation>(std::static_pointer_cast<WebRequest>(shared_from_this()));
    std::weak_ptr<WebRequest> self = std::static_pointer_cast<WebRequest>(shared_from_this());
    transfer->worker = std::thread([t = transfer.get(), self] {
        t->response = HttpGet(t->url, t->options, &t->abort);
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
    const HttpOutcome& outcome = t.response.outcome;
    _responseCode = outcome.status;
    _body = std::move(t.response.body);
    switch (outcome.kind) {
        case HttpOutcome::Kind::Completed:
            if (outcome.status >= 400) {
                _result = Result::ProtocolError;
                _error = Core::String::FromUtf8("HTTP error " + std::to_string(outcome.status));
            } else {
                _result = Result::Success;
            }
            break;
        case HttpOutcome::Kind::TooLarge:
            _result = Result::DataProcessingError;
            _error =
                Core::String::FromUtf8("Response body exceeds " + std::to_string(t.options.maxBodyBytes) + " bytes");
            break;
        case HttpOutcome::Kind::Refused:
            _result = Result::DataProcessingError;
            _error = Core::String::FromUtf8(outcome.text);
            break;
        case HttpOutcome::Kind::Aborted:
            _result = Result::ConnectionError;
            _error = u"Request aborted";
            break;
        case HttpOutcome::Kind::Failed:
            _result = Result::ConnectionError;
            _error = Core::String::FromUtf8(outcome.reason);
            break;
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
