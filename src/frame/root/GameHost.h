#pragma once

#include "frame/game/Game.h"

#include <optional>

namespace pellamor {

class Lobby;
class RootLibraries;

/// Loads, wires and closes the one game that runs inside the lobby.
class GameHost : public Owner {
public:
    /// What a game asks of the rest of the root scene.
    struct Callbacks {
        ShareWinningsCallback shareWinnings;
        ShareCoinsCallback shareCoins;
        Game::ChoosePowerUpCallback choosePowerUp;
        Callback buyCoins;
        Callback levelUp;
        Callback left;  ///< also after a failed load
    };

    GameHost(RootLibraries& libraries, Lobby& lobby, User& user);
    void setCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }

    void loadGame(const GameInfo& gameInfo);
    /// Leaves whichever game runs for another.
    void playNowGame(const GameInfo& gameInfo);
    /// Takes the lobby back to its games, if it has left them; the lobby in turn calls `gotoLobby`.
    void leaveGame();
    /// Settles the open round and disposes the game. It leaves the lobby's looks to the lobby.
    void gotoLobby();

    /// Tell the running game; one that opens in between is told when it does.
    void openExternalPopup();
    void closeExternalPopup();

    /// The game that is loading or running.
    const std::optional<GameInfo>& currentGameInfo() const { return _currentGameInfo; }
    /// Null while none runs.
    Game* game() const { return _game.get(); }
    bool isRoundOpen() const { return _isRoundOpen; }

private:
    Game& onGameComplete(LibraryLoader& library);
    void onGameError();
    void wire(Game& game);
    void onGameRoundStart();
    bool onGameRoundEnd();

    RootLibraries& _libraries;
    Lobby& _lobby;
    User& _user;
    Callbacks _callbacks;
    Ref<Game> _game;
    std::optional<GameInfo> _currentGameInfo;
    bool _isRoundOpen = false;
    bool _isCovered = false;
};

}  // namespace pellamor
