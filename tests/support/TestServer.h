// An HTTP or HTTPS server on a free loopback port, with handlers per path, for tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "examples/certificates/Certificates.h"

namespace TestSupport {

// What a handler sees of a request.
struct TestRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
};

// What a handler answers.
struct TestResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers = {};
};

// A server on 127.0.0.1 that answers GET requests from its handlers (404 for unknown paths). Handlers run on
// the server's threads; register them before Start.
class TestServer {
public:
    // Answers one path.
    using Handler = std::function<TestResponse(const TestRequest&)>;

    // A plain HTTP server.
    TestServer();
    // An HTTPS server presenting the given certificate.
    explicit TestServer(const Demo::Certificate& certificate);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Answers GET requests for exactly this path.
    void Get(const std::string& path, Handler handler);
    // Answers GET requests for every path that no exact handler takes (a file tree, for instance).
    void Fallback(Handler handler);
    // Binds a free loopback port and serves on a thread of its own; returns the port.
    int Start();
    // Stops serving; later requests are refused. Also done by the destructor.
    void Stop();

    // The bound port, 0 before Start.
    int Port() const noexcept { return _port; }
    // "http://127.0.0.1:<port>", or "https://localhost:<port>" for HTTPS (a name the test leaves carry).
    std::string BaseUrl() const;
    // How many requests reached a path so far.
    int Hits(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

// A temporary directory removed (with its content) when the object is destroyed.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory.
    const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
