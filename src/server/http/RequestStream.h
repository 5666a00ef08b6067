#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace pellamor::server {

/// A client's connection as the HTTP library reads and writes it, with one deadline for all that the client sends:
/// a client who sends a byte now and then would otherwise hold its thread for as long as it likes.
class RequestStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Each write may wait `writeWait` for the client to take more of the answer.
    RequestStream(socket_t socket, Clock::time_point deadline, std::chrono::milliseconds writeWait);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    /// Whether the socket has something to read before the deadline, or is closed.
    bool awaitsInput() const;

    socket_t _socket;
    Clock::time_point _deadline;
    std::chrono::milliseconds _writeWait;
    // The library reads the head a byte at a time.
    std::array<char, 4096> _buffer{};
    std::size_t _begin = 0;
    std::size_t _end = 0;
};

}  // namespace pellamor::server
