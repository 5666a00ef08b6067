#pragma once

#include "server/ServerOptions.h"

#include <memory>
#include <string>

namespace pellamor::server {

/// The game server and asset host. It listens on loopback, on threads of its own, for as long as it lives.
class GameServer {
public:
    /// Returns once requests are accepted. Throws when the port, the database or the game data cannot be used.
    explicit GameServer(const ServerOptions& options = {});
    ~GameServer();

    int port() const;

    /// The root of every path: "http://127.0.0.1:<port>/".
    std::string url() const;

private:
    friend class ServerProbe;

    struct Components;
    std::unique_ptr<Components> _components;
};

}  // namespace pellamor::server
