/*
 * Runs a small HTTP or HTTPS server on a loopback port that answers GET requests for files of one
 * folder and can spoil the answers on request. Each request is counted first, then passes the
 * fault checks in a fixed order, where the first one that answers ends the handling. The
 * constructor binds the port, starts the listening thread and waits until the loop runs; the
 * destructor stops the loop and joins the thread. Request threads and the counter getters share
 * the counts under one mutex.
 */
#include "examples/server/AssetServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/files/FileNames.h"
#include "platform/files/WholeFile.h"

namespace Demo {

// Lives on the heap at a fixed address, because the request handler and the listening thread hold
// raw pointers to it.
struct AssetHost::Impl {
    std::filesystem::path folder;
    HostFaults faults;
    std::unique_ptr<httplib::Server> server;
    bool secure = false;
    int port = 0;
    std::thread thread;
    // Guards hits, delivered and served, which request threads write while callers read. The
    // folder and the faults are set before the server starts and only read afterwards, so they
    // need no lock.
    mutable std::mutex mutex;
    std::map<std::string, int> hits;
    std::map<std::string, int> delivered;
    int served = 0;

    // Counts the request; false when it is one of the first `failFirst`.
    bool Count(const std::string& name) {
        std::lock_guard lock(mutex);
        ++hits[name];
        // The count runs over all file names together. With failFirst = 2, requests 1 and 2 give
        // false and request 3 gives true, since 3 > 2.
        return ++served > faults.failFirst;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::string name = request.matches[1];
        // Count stands first so that a host that is down still counts its requests; the other way
        // round, the short circuit would skip it.
        if (!Count(name) || faults.down) {
            response.status = 503;
            return;
        }
        if (!faults.redirectTo.empty()) {
            response.status = 302;
            response.set_header("Location", faults.redirectTo + "/" + name);
            return;
        }
        // Only plain names of the served folder; anything else is not there.
        std::optional<std::string> content;
        // The name is checked before it is joined to the folder, so a name that is not plain never
        // reaches the file system.
        if (Files::IsPlainFileName(name) && !faults.missing.contains(name))
            content = Files::ReadWholeFile(folder / name);
        if (!content) {
            response.status = 404;
            return;
        }
        // Shared, because the content providers below run after this function has returned and
        // must keep the bytes alive.
        auto body = std::make_shared<std::string>(std::move(*content));
        if (faults.portal.contains(name)) {
            response.set_content("<html><body>Sign in to use this network</body></html>", "text/html");
            return;
        }
        // Taken once for both faults that alter the bytes, so that a spoilt answer does not count
        // as delivered even when it is sent slowly.
        const bool intact = !faults.truncated.contains(name) && !faults.corrupt.contains(name);
        // Halving comes before any content length is set, so the client sees a complete but
        // shorter answer. A file with both faults is cut first and then changed in the middle of
        // what is left.
        if (faults.truncated.contains(name)) body->resize(body->size() / 2);
        // XOR with a non-zero value is sure to change the byte. A body of 10 bytes changes at
        // index 5; an empty one has no byte to change.
        if (faults.corrupt.contains(name) && !body->empty()) (*body)[body->size() / 2] ^= 0x5a;
        if (faults.trickle.contains(name)) {
            Paced(response, body, 2, std::chrono::milliseconds(100));
            return;
        }
        if (faults.slow.contains(name)) {
            Paced(response, body, 64 << 10, std::chrono::milliseconds(20));
            if (intact) Delivered(name);
            return;
        }
        if (faults.drop.contains(name)) {
            // Promises the full length but writes only half on the first call. The next call comes
            // with an offset above zero and returns false, which makes the library break off the
            // connection.
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              sink.write(body->data(), body->size() / 2);
                                              return true;
                                          });
            return;
        }
        response.set_content(*body, "application/octet-stream");
        if (intact) Delivered(name);
    }

    void Delivered(const std::string& name) {
        std::lock_guard lock(mutex);
        ++delivered[name];
    }

    // Answers with `body`, `chunk` bytes at a time with a pause of `pause` before each.
    static void Paced(httplib::Response& response, std::shared_ptr<const std::string> body, std::size_t chunk,
                      std::chrono::milliseconds pause) {
        // The library calls the provider again with the new offset until the whole length is sent.
        // The minimum keeps the last piece inside the body: 5 bytes in chunks of 2 go out as 2, 2
        // and 1.
        response.set_content_provider(body->size(), "application/octet-stream",
                                      [body, chunk, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          std::this_thread::sleep_for(pause);
                                          return sink.write(body->data() + offset,
                                                            std::min(chunk, body->size() - offset));
                                      });
    }
};

AssetHost::AssetHost(std::filesystem::path folder, HostFaults faults, std::optional<Certificate> certificate)
    : _impl(std::make_unique<Impl>()) {
    _impl->folder = std::move(folder);
    _impl->faults = std::move(faults);
    _impl->secure = certificate.has_value();
    if (certificate) {
        _impl->server =
            std::make_unique<httplib::SSLServer>(certificate->NativeCertificate(), certificate->NativeKey());
    } else {
        _impl->server = std::make_unique<httplib::Server>();
    }
    // The pattern takes exactly one path segment, which Serve reads as matches[1]. A path with a
    // further slash does not match and is not counted.
    _impl->server->Get(R"(/([^/]+))",
                       [impl = _impl.get()](const httplib::Request& request, httplib::Response& response) {
                           impl->Serve(request, response);
                       });
    // Binding happens here rather than on the thread, so the port is known to BaseUrl and a
    // failure can be thrown before any thread exists.
    _impl->port = _impl->server->bind_to_any_port("127.0.0.1");
    if (_impl->port <= 0) throw std::runtime_error("asset host: no free loopback port");
    _impl->thread = std::thread([impl = _impl.get()] { impl->server->listen_after_bind(); });
    // A stop() that comes before the loop runs would be lost and the join would wait forever.
    while (!_impl->server->is_running())
        std::this_thread::yield();
}

// The join must finish before _impl is destroyed, because the listening thread still uses it.
AssetHost::~AssetHost() {
    _impl->server->stop();
    if (_impl->thread.joinable()) _impl->thread.join();
}

std::string AssetHost::BaseUrl() const {
    return _impl->secure ? fmt::format("https://localhost:{}", _impl->port)
                         : fmt::format("http://127.0.0.1:{}", _impl->port);
}

int AssetHost::Hits(const std::string& fileName) const {
    std::lock_guard lock(_impl->mutex);
    // Looks the name up without inserting it, so asking for a file that was never requested gives
    // 0 and leaves the map unchanged.
    auto it = _impl->hits.find(fileName);
    return it == _impl->hits.end() ? 0 : it->second;
}

int AssetHost::Delivered(const std::string& fileName) const {
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->delivered.find(fileName);
    return it == _impl->delivered.end() ? 0 : it->second;
}

int AssetHost::TotalHits() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->served;
}

}  // namespace Demo
