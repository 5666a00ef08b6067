#pragma once

#include <httplib.h>

#include <thread>

namespace pellamor {

/// An HTTP server on a free loopback port: give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override { stop(); }

    /// Answers its root address, once it takes requests.
    std::string start() {
        const int port = bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::jthread _thread;
};

}  // namespace pellamor
