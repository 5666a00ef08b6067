#pragma once

#include "server/http/Messages.h"

#include <chrono>
#include <memory>
#include <thread>

namespace pellamor::server {

/// How far clients may go before the listener stops waiting for them.
struct ListenerLimits {
    /// How long a client may take to send its whole request. Generous, because the app moves its transfers along
    /// only between frames, and shorter than it waits for an answer itself.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
    /// Connections served at once, each on a thread of its own. A new one beyond them takes the place of the one
    /// that has been sending its request for longest.
    std::size_t connections = 256;
    /// Starts a thread for connections; it may throw, as a system short of threads does.
    std::function<std::thread(std::function<void()>)> startThread = [](std::function<void()> work) {
        return std::thread(std::move(work));
    };
};

/// Speaks HTTP on a loopback port, and hands each request to a handler on one of several threads.
class HttpListener {
public:
    /// Takes the port, or a free one for 0. Throws when it cannot. `warn` hears of connections that were refused.
    explicit HttpListener(int port, ListenerLimits limits = {}, std::function<void(const std::string&)> warn = {});
    ~HttpListener();

    void start(Handler handler);

    /// Lets the requests that are being handled finish, and waits for nothing else.
    void stop();

    int port() const { return _port; }
    std::string url() const;

private:
    class Engine;

    std::unique_ptr<Engine> _engine;
    int _port;
    std::thread _thread;
};

}  // namespace pellamor::server
