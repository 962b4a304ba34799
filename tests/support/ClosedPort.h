// A loopback port that refuses every connection, for tests of unreachable hosts.
#pragma once

#include <string>

namespace TestSupport {

// A port of 127.0.0.1 held bound but never listening: connections to it are refused, and no server of
// this or another process can take it over while the object lives (a port that a stopped server let go
// can be handed to a test running beside this one).
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    // The reserved port.
    int Port() const noexcept { return _port; }
    // "http://127.0.0.1:<port>".
    std::string HttpUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace TestSupport
