// A plain HTTP server on a free loopback port, run on its own thread for the life of the object.
#pragma once

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace AssetsTest {

// Serves the routes set on `http` before Start(); stops when destroyed.
class LoopbackServer {
public:
    httplib::Server http;

    ~LoopbackServer() {
        http.stop();
        if (_thread.joinable()) _thread.join();
    }
    // Binds a free port and serves on a thread of its own.
    void Start() {
        _port = http.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("loopback server: no free port");
        _thread = std::thread([this] { http.listen_after_bind(); });
        // A stop() that comes before the loop runs would be lost and the join would wait forever.
        while (!http.is_running())
            std::this_thread::yield();
    }
    // The base URL, without a trailing slash.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _port = 0;
    std::thread _thread;
};

}  // namespace AssetsTest
