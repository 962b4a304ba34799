// Web GET requests over HTTP(S), transferred on a worker thread and finished on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/CertificateHandler.h"

namespace Engine {

class WebRequestAsyncOperation;

// The failure a wait for an unsuccessful web request raises; its message is the request's error text.
class WebRequestException : public AsyncOperationException {
public:
    using AsyncOperationException::AsyncOperationException;
};

// One GET request. Its state changes only on the main thread, in the update step that finishes it.
class WebRequest : public Core::RefObject {
public:
    // How a request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // Use Get(); public for Core::New.
    explicit WebRequest(Core::String url);
    ~WebRequest() override;

    // A new GET request for url (not yet sent).
    static Core::Ref<WebRequest> Get(Core::String url);

    // The requested URL.
    const Core::String& url() const noexcept { return _url; }
    // The certificate check, or null for the platform's validation alone.
    const Core::Ref<CertificateHandler>& certificateHandler() const noexcept { return _certificateHandler; }
    // Sets the certificate check; before sending only.
    void SetCertificateHandler(Core::Ref<CertificateHandler> handler);
    // Seconds the whole transfer may take; 0 for the application's limit (webRequestTimeoutSeconds).
    int timeout() const noexcept { return _timeout; }
    // Sets the time limit; before sending only.
    void SetTimeout(int seconds);

    // Starts the transfer; once per request. The limits and trust come from the running application.
    Core::Ref<WebRequestAsyncOperation> SendWebRequest();
    // Stops an unfinished transfer; it then ends as a connection error "Request aborted".
    void Abort() noexcept;
    // Aborts, waits for the worker and releases the transfer; the request cannot be sent afterwards.
    void Dispose() noexcept;

    // True once the request has finished.
    bool isDone() const noexcept { return _result != Result::InProgress; }
    // How the request ended.
    Result result() const noexcept { return _result; }
    // The error text; null while in progress and after success.
    const Core::String& error() const noexcept { return _error; }
    // The HTTP status, 0 when no response arrived.
    std::int64_t responseCode() const noexcept { return _responseCode; }
    // The response body as bytes.
    const std::vector<std::uint8_t>& data() const noexcept { return _body; }
    // The response body decoded from UTF-8.
    Core::String text() const;

private:
    friend class WebRequestAsyncOperation;
    struct Transfer;
    // Takes the ended transfer's outcome; on the main thread.
    void Finish();

    Core::String _url;
    Core::Ref<CertificateHandler> _certificateHandler;
    int _timeout = 0;
    Result _result = Result::InProgress;
    Core::String _error;
    std::int64_t _responseCode = 0;
    std::vector<std::uint8_t> _body;
    std::shared_ptr<Transfer> _transfer;
    Core::Ref<WebRequestAsyncOperation> _operation;
    bool _disposed = false;
};

// The wait handle of a sent request; a wait on it raises WebRequestException unless the request succeeded.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    // Use WebRequest::SendWebRequest; public for Core::New.
    explicit WebRequestAsyncOperation(std::weak_ptr<WebRequest> request) : _request(std::move(request)) {}

    // The request, or null once it is gone.
    Core::Ref<WebRequest> webRequest() const { return _request.lock(); }
    // True once the request has finished (or is gone).
    bool IsDone() const override;
    // Raises WebRequestException with the request's error text unless it succeeded.
    void ThrowIfFailed() const override;
    // Aborts the request.
    void Abort() override;

private:
    std::weak_ptr<WebRequest> _request;
};

}  // namespace Engine
