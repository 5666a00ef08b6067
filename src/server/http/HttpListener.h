#pragma once

#include "server/http/Messages.h"

#include <memory>
#include <thread>

namespace pellamor::server {

/// Speaks HTTP on a loopback port, and hands each request to a handler on one of several threads.
class HttpListener {
public:
    /// Takes the port, or a free one for 0. Throws when it cannot.
    explicit HttpListener(int port);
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
