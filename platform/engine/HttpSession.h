// Driving transfers of the transport, several at a time over shared connections, on the calling thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HttpTransfer.h"

namespace Engine {

// Runs transfers together on one thread; connections to a host are kept and reused between them.
class HttpSession {
public:
    // At most `maxConnections` connections at a time (0 for no limit).
    explicit HttpSession(int maxConnections = 0);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Starts `transfer`, which must stay alive until Run reports it ended or Remove takes it out.
    void Add(HttpTransfer& transfer);
    // Takes an unfinished transfer out; it ends nowhere and is not reported.
    void Remove(HttpTransfer& transfer);
    // Number of transfers added and not yet reported ended.
    std::size_t Running() const noexcept { return _running; }
    // Moves the transfers on, waiting up to `waitMilliseconds` for network activity when none has ended;
    // returns the transfers that ended, each with its outcome set.
    std::vector<HttpTransfer*> Run(int waitMilliseconds);
    // Makes a Run that waits return at once; from any thread.
    void Wake() noexcept;

private:
    struct Native;
    std::unique_ptr<Native> _native;
    std::size_t _running = 0;
};

// A body received into memory, with how its transfer ended.
struct HttpResponse {
    HttpOutcome outcome;
    std::vector<std::uint8_t> body;
};

// GETs `url` into memory on the calling thread. `abort`, when given and set, ends the transfer as Aborted
// within a few milliseconds.
HttpResponse HttpGet(const std::string& url, const HttpOptions& options, const std::atomic<bool>* abort = nullptr);

}  // namespace Engine
