// One HTTP(S) GET of the system's one transport: its policy, where its body goes and how it ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/HttpOptions.h"

namespace Engine {

// How a transfer ended.
struct HttpOutcome {
    // The kinds of ending.
    enum class Kind {
        // A response arrived whole; its status says what the server answered.
        Completed,
        // Stopped by its driver's abort flag.
        Aborted,
        // The body went past the options' size limit.
        TooLarge,
        // The body's receiver refused bytes (it could not store them, or they cannot be right).
        Refused,
        // No whole response: connection, certificate, time limit, redirect or protocol failure.
        Failed,
    };

    Kind kind = Kind::Failed;
    // The HTTP status of the last response, 0 when none arrived.
    long status = 0;
    // For Failed: the transport's reason ("Couldn't connect to server: ..."); empty otherwise.
    std::string reason;
    // One line for a log: the URL, then "HTTP <status>", the reason, or what stopped the body.
    std::string text;

    // True for a whole response with status 200.
    bool IsOk() const noexcept { return kind == Kind::Completed && status == 200; }
};

// One GET. Made on any thread, driven by an HttpSession on one thread at a time.
class HttpTransfer {
public:
    // Receives the body in order; returns false to stop the transfer as Refused.
    using Sink = std::function<bool(std::span<const std::uint8_t> bytes)>;

    // A transfer of `url` under `options`, its body handed to `sink`. Raises Core::InvalidOperationException
    // when the transport cannot make one.
    HttpTransfer(std::string url, HttpOptions options, Sink sink);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // The requested URL.
    const std::string& Url() const noexcept { return _url; }
    // Body bytes received so far; readable from any thread while the transfer runs.
    std::uint64_t BytesReceived() const noexcept { return _received.load(std::memory_order_relaxed); }
    // How the transfer ended; meaningful once its session reported it done.
    const HttpOutcome& Outcome() const noexcept { return _outcome; }

private:
    friend class HttpSession;
    friend struct HttpCallbacks;
    struct Native;

    // Called by the session with the transport's result code once the transfer has ended.
    void End(int code);
    // Called by the session when the transfer is taken out unfinished.
    void Abandon();

    std::string _url;
    HttpOptions _options;
    Sink _sink;
    std::unique_ptr<Native> _native;
    std::atomic<std::uint64_t> _received = 0;
    bool _tooLarge = false;
    bool _refused = false;
    HttpOutcome _outcome;
};

}  // namespace Engine
