#include "tests/support/TestServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace TestSupport {

struct TestServer::Impl {
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    Handler fallback;
    std::map<std::string, int> hits;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            ++hits[req.path];
            auto it = handlers.find(req.path);
            handler = it != handlers.end() ? it->second : fallback;
        }
        if (!handler) {
            res.status = 404;
            return;
        }
        TestRequest request{req.path, {}, {}};
        for (const auto& [k, v] : req.params)
            request.query[k] = v;
        for (const auto& [k, v] : req.headers)
            request.headers[k] = v;
        TestResponse response = handler(request);
        res.status = response.status;
        res.set_content(response.body, response.contentType.c_str());
        for (const auto& [k, v] : response.headers)
            res.set_header(k, v);
    }
};

TestServer::TestServer() : _impl(std::make_unique<Impl>()) { _impl->server = std::make_unique<httplib::Server>(); }

TestServer::TestServer(const Demo::Certificate& certificate) : _impl(std::make_unique<Impl>()) {
    _impl->server = std::make_unique<httplib::SSLServer>(certificate.NativeCertificate(), certificate.NativeKey());
    _impl->tls = true;
}

TestServer::~TestServer() { Stop(); }

void TestServer::Get(const std::string& path, Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->handlers[path] = std::move(handler);
}

void TestServer::Fallback(Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->fallback = std::move(handler);
}

int TestServer::Start() {
    Impl* impl = _impl.get();
    impl->server->Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); });
    _port = impl->server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("test server: no free port");
    impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    while (!impl->server->is_running())
        std::this_thread::yield();
    return _port;
}

void TestServer::Stop() {
    if (!_impl->thread.joinable()) return;
    _impl->server->stop();
    _impl->thread.join();
}

std::string TestServer::BaseUrl() const {
    return (_impl->tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(_port);
}

int TestServer::Hits(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->hits.find(path);
    return it == _impl->hits.end() ? 0 : it->second;
}

TempDir::TempDir() {
    std::random_device random;
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() / ("tolvane-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            _path = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace TestSupport
