#pragma once

#include "platform/Owner.h"

#include <optional>
#include <string>

namespace pellamor {

namespace server {
class GameServer;
}

/// Shows the player, one at a time, the messages about faults from outside the game, and finds those of the local
/// server's database: a damaged file that was put aside, a disk that does not take the coins, and another program that
/// holds the file.
class NoticeBoard : public Owner {
public:
    /// The server, when there is one in the process, has to outlive the board. What it found as it opened is told on
    /// the first start only.
    NoticeBoard(server::GameServer* server, bool isFirstStart);

private:
    void check();
    void watchServer();
    void showNext();

    server::GameServer* _server;
    bool _isDamageToTell;
    bool _wasSaved = true;
    bool _wasHeld = false;
    /// The message on show, which goes back on the list when another alert takes its place.
    std::optional<std::string> _shown;
};

}  // namespace pellamor
