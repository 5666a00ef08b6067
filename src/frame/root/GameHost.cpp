/*
 * Takes a game from its request through loading, running and leaving. `_currentGameInfo` is set as
 * soon as loading starts and marks the host as busy, while `_game` is set only once the game
 * exists. To leave, `leaveGame()` asks the lobby, whose callback runs `gotoLobby()` here to do the
 * disposal. `_isRoundOpen` follows the rounds, and `_isCovered` remembers an external popup for a
 * game that is still loading.
 */
#include "frame/root/GameHost.h"

#include "frame/game/GameTypes.h"
#include "frame/lobby/Lobby.h"
#include "frame/root/RootLibraries.h"
#include "platform/shell/Application.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/logger/UserLogger.h"
#include "services/user/RoundJournal.h"
#include "services/user/User.h"

namespace pellamor {

GameHost::GameHost(RootLibraries& libraries, Lobby& lobby, User& user)
    : _libraries(libraries), _lobby(lobby), _user(user) {
    // The pending save and round log leave on the same event, after us.
    Application::instance().on(Application::EXITING, this, &GameHost::gotoLobby);
}

void GameHost::loadGame(const GameInfo& gameInfo) {
    if (_currentGameInfo) {
        return;
    }
    // Set before the load, so a second request is ignored while the first is under way, and
    // `onGameComplete()` can read which game it is building.
    _currentGameInfo = gameInfo;
    _libraries.load({.fileName = gameInfo.underscoredName() + ".zkb",
                     .use = [this](LibraryLoader& library) -> Game& { return onGameComplete(library); },
                     .onFailed = guard(&GameHost::onGameError),
                     .failureMessage = "Error during game loader."});
}

void GameHost::playNowGame(const GameInfo& gameInfo) {
    // Must come first: leaving clears `_currentGameInfo`, and `loadGame()` would otherwise return
    // without doing anything.
    leaveGame();
    _lobby.setGameInfo(gameInfo);
    loadGame(gameInfo);
}

void GameHost::leaveGame() {
    if (_currentGameInfo) {
        _lobby.gotoLobby();
    }
}

void GameHost::gotoLobby() {
    // Each of the three steps empties its own state before acting on it, so a repeated or nested
    // call finds nothing left to do. The local reference keeps the game alive until its library
    // has been released.
    if (const Ref<Game> game = std::exchange(_game, nullptr)) {
        _user.unregisterObserver(*game);
        game->removeFromParent();
        runLogged("closing a game", [&] { game->closeGame(); });
        _libraries.release(*game);
    }
    // True only if the game did not report the end of its round while closing. `onGameRoundEnd()`
    // clears the flag, so the lobby hears of each end once.
    if (std::exchange(_isRoundOpen, false)) {
        _lobby.onGameEnd();
    }
    // Separate from `_game`, so a load that failed before there was a game is also reported as
    // left.
    if (const auto left = std::exchange(_currentGameInfo, std::nullopt)) {
        UserLogger::getInstance().logAction(UserAction::left(left->id));
        callIfSet(_callbacks.left);
    }
}

void GameHost::openExternalPopup() {
    // Two calls in a row reach the game once. The flag is set even without a game, and
    // `onGameComplete()` passes it on.
    if (!std::exchange(_isCovered, true) && _game) {
        _game->openExternalPopup();
    }
}

void GameHost::closeExternalPopup() {
    _isCovered = false;
    if (_game) {
        _game->closeExternalPopup();
    }
}

Game& GameHost::onGameComplete(LibraryLoader& library) {
    LoaderIcon::getInstance().finishLoading();
    // A copy, because leaving the game resets the member, and the info is still needed at the end.
    const GameInfo info = _currentGameInfo.value();
    Analytics::trackView(info.name);

    const Ref<Game> game = GameTypes::instance().create(info.type);
    if (!game) {
        throw std::runtime_error("There are no games of the type '" + info.type + "'");
    }
    game->setName("game");
    game->setLibrary(library);
    game->init();
    // Wired before it gets its info and is made ready, so the callbacks are in place if it uses
    // them then.
    wire(*game);
    game->setGameInfo(info);
    try {
        _game = game;
        _lobby.addGame(*game);
        _user.registerObserver(*game);
        game->ready();
        // Captures a plain reference and not the `Ref`, so the lambda itself does not keep the
        // game alive.
        RoundJournal::instance().setSource(*game, [&game = *game] { return game.openSettlement(); });
    } catch (...) {
        // Its library is about to go.
        _game = nullptr;
        _libraries.release(*game);
        throw;
    }

    UserLogger::getInstance().logAction(UserAction::entered(info.id));
    if (_isCovered) {
        game->openExternalPopup();
    }
    if (_user.pendingFreeplays() > 0) {
        game->playFreeRounds();
    }
    return *game;
}

void GameHost::onGameError() {
    // `_currentGameInfo` is still set after a failed load, so this does reach the lobby and frees
    // the host for the next game.
    leaveGame();
    _user.notify(true);
}

void GameHost::wire(Game& game) {
    game.setShareWinningsCallback(_callbacks.shareWinnings);
    game.setShareCoinsCallback(_callbacks.shareCoins);
    game.setChoosePowerUpCallback(_callbacks.choosePowerUp);
    game.setGameRoundStartCallback(guard(&GameHost::onGameRoundStart));
    game.setGameRoundEndCallback(guard(&GameHost::onGameRoundEnd));
    game.setGotoLobbyCallback(guard(&GameHost::leaveGame));
    game.on(Game::BUY_COINS, this, [this] { callIfSet(_callbacks.buyCoins); });
}

void GameHost::onGameRoundStart() {
    _isRoundOpen = true;
    _lobby.onGameStart();
    Analytics::trackSegmentation("player");
}

bool GameHost::onGameRoundEnd() {
    _isRoundOpen = false;
    _lobby.onGameEnd();
    const ProgressionData* progression = _user.progression();
    // A game that settles its round while it is being closed leaves its levels queued for the next.
    if (!_game || !progression || progression->newLevels.empty()) {
        return false;
    }
    callIfSet(_callbacks.levelUp);
    return true;
}

}  // namespace pellamor
