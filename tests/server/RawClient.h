#pragma once

#include <string>
#include <string_view>

namespace pellamor::server {

/// A client that speaks to the server byte by byte, as a careless or hostile one would: a connection of its own, which
/// has sent what it was given and waits. Closed when it goes.
class RawClient {
public:
    RawClient(int port, std::string_view bytes);
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    ~RawClient();

    /// False once the server has hung up or the connection broke.
    bool send(std::string_view bytes) const;

    /// True while the server has neither answered nor hung up.
    bool waitsStill() const;

    /// The status line of the answer, or nothing when none comes within the time.
    std::string statusLine(int seconds = 30) const;

private:
    int _socket;
};

}  // namespace pellamor::server
