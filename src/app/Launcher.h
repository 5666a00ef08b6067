#pragma once

#include "app/CommonMain.h"
#include "app/Composition.h"
#include "app/LaunchOptions.h"
#include "platform/storage/Folders.h"
#include "server/GameServer.h"

#include <optional>

namespace pellamor {

/// Puts the app together, for the game and for scripted play alike. It has to outlive the runtimes that it launches in,
/// since it holds their server.
class Launcher {
public:
    /// Starts the local server, unless the options name another. Its database goes with the app's files.
    explicit Launcher(LaunchOptions options, server::ServerOptions serverOptions = {});

    /// Makes the current runtime the chosen device: its profile, screen, folders and app version.
    void prepareDevice() const;
    /// Creates the entry, which starts up in the runtime's next step, and the board that tells the player of faults
    /// from outside the game.
    void launch(RootFactory makeRoot = makeRootScene);

    /// Null when the server is elsewhere.
    server::GameServer* localServer() { return _server ? &*_server : nullptr; }

private:
    /// False, with nothing touched, when another copy or another program holds the database.
    bool startServer();
    void launchEntry(RootFactory makeRoot);

    LaunchOptions _options;
    Folders _folders;
    std::vector<std::filesystem::path> _contentFolders;
    std::optional<server::ServerOptions> _serverOptions;  // when the server is ours to start
    std::optional<server::GameServer> _server;
    std::string _serverTrouble;
    int _launches = 0;
};

}  // namespace pellamor
