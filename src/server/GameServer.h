#pragma once

#include "server/ServerOptions.h"

#include <memory>
#include <string>

namespace pellamor::server {

/// How the server's database fares.
struct StorageReport {
    /// False while what the server keeps is in memory only, because the disk will not take it.
    bool isSaved = true;
    /// Where a database that was damaged at the start was put aside; empty when it was sound.
    std::filesystem::path damagedCopy;
};

/// The game server and asset host. It listens on loopback, on threads of its own, for as long as it lives.
class GameServer {
public:
    /// Returns once requests are accepted. Throws when the port, the database or the game data cannot be used.
    explicit GameServer(const ServerOptions& options = {});
    ~GameServer();

    int port() const;

    /// The root of every path: "http://127.0.0.1:<port>/".
    std::string url() const;

    /// Safe to ask from any thread.
    StorageReport storage() const;

private:
    friend class ServerProbe;

    struct Components;
    std::unique_ptr<Components> _components;
};

}  // namespace pellamor::server
