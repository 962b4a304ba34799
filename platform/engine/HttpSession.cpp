/*
 * Drives transfers through one libcurl multi handle on the calling thread. Add hands a transfer's
 * easy handle to it, and Run moves the transfers on and gives back those that ended, after taking
 * them out and setting their outcome. The count of running transfers follows each handle in and
 * out, and tells callers when to stop calling Run. HttpGet wraps this cycle for a single transfer.
 */
#include "platform/engine/HttpSession.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/HttpNative.h"

namespace Engine {

struct HttpSession::Native {
    CURLM* multi = nullptr;
};

HttpSession::HttpSession(int maxConnections) : _native(std::make_unique<Native>()) {
    EnsureCurlReady();
    _native->multi = curl_multi_init();
    if (!_native->multi) throw Core::InvalidOperationException(u"Cannot create an HTTP session.");
    if (maxConnections > 0)
        curl_multi_setopt(_native->multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(maxConnections));
}

HttpSession::~HttpSession() { curl_multi_cleanup(_native->multi); }

void HttpSession::Add(HttpTransfer& transfer) {
    if (curl_multi_add_handle(_native->multi, transfer._native->easy) != CURLM_OK)
        throw Core::InvalidOperationException(u"Cannot start an HTTP transfer.");
    ++_running;
}

void HttpSession::Remove(HttpTransfer& transfer) {
    if (curl_multi_remove_handle(_native->multi, transfer._native->easy) == CURLM_OK) --_running;
    // Sets the outcome to Aborted, since End is not called for a transfer taken out here.
    transfer.Abandon();
}

std::vector<HttpTransfer*> HttpSession::Run(int waitMilliseconds) {
    std::vector<HttpTransfer*> ended;
    auto collect = [&] {
        int active = 0;
        curl_multi_perform(_native->multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_native->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = nullptr;
            // The private pointer is the HttpTransfer itself, stored by its constructor; this is
            // the way back from libcurl's handle to the object.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied before the handle is removed, because removal invalidates the message.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(_native->multi, message->easy_handle);
            --_running;
            transfer->End(code);
            ended.push_back(transfer);
        }
    };
    collect();
    // Waits only when the first pass ended nothing, so finished transfers are returned without
    // delay. The second pass then handles whatever the poll woke up for.
    if (ended.empty() && _running > 0 && waitMilliseconds > 0) {
        curl_multi_poll(_native->multi, nullptr, 0, waitMilliseconds, nullptr);
        collect();
    }
    return ended;
}

void HttpSession::Wake() noexcept { curl_multi_wakeup(_native->multi); }

HttpResponse HttpGet(const std::string& url, const HttpOptions& options, const std::atomic<bool>* abort) {
    HttpResponse response;
    HttpTransfer transfer(url, options, [&response](std::span<const std::uint8_t> bytes) {
        response.body.insert(response.body.end(), bytes.begin(), bytes.end());
        return true;
    });
    // Declared after the transfer and so destroyed before it: the multi handle lets go of the easy
    // handle before that is cleaned up, even when an exception leaves the loop.
    HttpSession session(1);
    session.Add(transfer);
    // Short waits, so that an abort ends the transfer within one of them.
    while (session.Running() > 0) {
        if (abort && abort->load()) {
            session.Remove(transfer);
            break;
        }
        session.Run(20);
    }
    response.outcome = transfer.Outcome();
    // A partial body is not handed out. A 404 still counts as Completed and keeps its body, so
    // callers check the status too.
    if (response.outcome.kind != HttpOutcome::Kind::Completed) response.body.clear();
    return response;
}

}  // namespace Engine
