/*
 * Opens a plain TCP connection to the loopback address, sends the given bytes and then lets the
 * caller poll for, or read, what comes back.
 */
#include "server/RawClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace pellamor::server {

RawClient::RawClient(int port, std::string_view bytes) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(send(bytes));
}

// The source is left with -1, which the destructor skips, so a vector that grows does not close
// the sockets it moves.
RawClient::RawClient(RawClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

RawClient::~RawClient() {
    if (_socket >= 0) {
        close(_socket);
    }
}

bool RawClient::send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawClient::waitsStill() const {
    pollfd event{_socket, POLLIN, 0};
    // A timeout of 0 returns at once. Data, an end of stream and an error all count as events, and
    // nothing is read.
    return poll(&event, 1, 0) == 0;
}

std::string RawClient::statusLine(int seconds) const {
    const timeval timeout{seconds, 0};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer(64, '\0');
    // One read of up to 64 bytes. A timeout gives -1 and a hang-up 0, so both end as an empty
    // string.
    answer.resize(std::max<ssize_t>(read(_socket, answer.data(), answer.size()), 0));
    return answer.substr(0, answer.find('\r'));
}

}  // namespace pellamor::server
