/*
 * Reads and writes one client's socket for the HTTP library, polling before each recv or send so
 * that neither waits without a limit. Reads go through a buffer that is refilled only once it is
 * empty, and they wait against one deadline fixed at construction, while each write gets a fresh
 * wait. The two address methods share one helper for IPv4 and IPv6.
 */
#include "server/http/RequestStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pellamor::server {
namespace {

/// Whether the socket is ready for `events` within the time, going on when a signal interrupts the wait.
bool awaitSocket(socket_t socket, short events, std::chrono::milliseconds wait) {
    // The end is fixed once, so a wait that signals interrupt several times still lasts no longer
    // than asked.
    const auto until = RequestStream::Clock::now() + wait;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - RequestStream::Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd event{socket, events, 0};
        const int ready = ::poll(&event, 1, static_cast<int>(left.count()));
        // poll also reports a hang-up or an error here, so true means that there is something to
        // act on, not that the next call will succeed.
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

void describeAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
        port = ntohs(inet6.sin6_port);
    }
    // Any other address family leaves the text empty and the port as the caller had it.
    ip = text.data();
}

}  // namespace

RequestStream::RequestStream(socket_t socket, Clock::time_point deadline, std::chrono::milliseconds writeWait)
    : _socket(socket), _deadline(deadline), _writeWait(writeWait) {}

bool RequestStream::awaitsInput() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
    return awaitSocket(_socket, POLLIN, left);
}

bool RequestStream::is_readable() const {
    // Bytes already in the buffer count as readable even after the deadline.
    return _begin < _end || awaitsInput();
}

bool RequestStream::is_writable() const {
    return awaitSocket(_socket, POLLOUT, _writeWait);
}

ssize_t RequestStream::read(char* ptr, size_t size) {
    if (_begin == _end) {
        if (!awaitsInput()) {
            return -1;
        }
        const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
        // 0 is the client's orderly close and -1 an error; both go on to the library, and the
        // buffer stays empty.
        if (received <= 0) {
            return received;
        }
        _begin = 0;
        _end = static_cast<std::size_t>(received);
    }
    // With 100 bytes left and 4096 asked for, the caller gets 100 and has to call again for more.
    const std::size_t taken = std::min(size, _end - _begin);
    std::memcpy(ptr, _buffer.data() + _begin, taken);
    _begin += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
    if (!is_writable()) {
        return -1;
    }
    // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
    // SIGPIPE, which would by default end the process.
    return ::send(_socket, ptr, size, MSG_NOSIGNAL);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        describeAddress(address, ip, port);
    }
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        describeAddress(address, ip, port);
    }
}

}  // namespace pellamor::server
