#include "tests/support/ClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport {

ClosedPort::ClosedPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (_socket < 0) throw std::runtime_error("closed port: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_socket);
        throw std::runtime_error("closed port: no free port");
    }
    _port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { ::close(_socket); }

}  // namespace TestSupport
