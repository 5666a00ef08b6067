#pragma once

#include "server/ServerOptions.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace pellamor::server {

/// How the server's database fares.
struct StorageReport {
    /// False while what the server keeps is in memory only, because the disk will not take it.
    bool isSaved = true;
    /// Where a database that was damaged at the start was put aside; empty when it was sound.
    std::filesystem::path damagedCopy;
    /// True while another program holds the database, so that requests fail; they are kept again once it lets go.
    bool isHeld = false;
};

/// Another copy of the server has the data folder, or another program holds its database: nothing was touched.
class RecordsInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game server and asset host. It listens on loopback, on threads of its own, for as long as it lives.
class GameServer {
public:
    /// Returns once requests are accepted. Throws when the port, the database or the game data cannot be used, and
    /// `RecordsInUse` when someone else has the database.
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
