/*
 * Holds what games have in common around a round: the list of bets, the fading button bar, the
 * sharing offers and the settling of a result. Derived games call the protected helpers and
 * override the hooks. settle() works on the user that userUpdate() stored, and
 * getShareIconTexture() on the library from setLibrary(), so both must have been set before.
 */
#include "frame/game/Game.h"

#include "frame/game/components/AppButtonBar.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/logger/UserLogger.h"
#include "services/user/User.h"

#include <numeric>
#include <set>

namespace pellamor {
namespace {

constexpr Logger LOG{"Game"};
constexpr double BAR_FADE_SECONDS = 0.5;

/// The features that any game has offered for sharing in this run of the app.
struct FeaturesAchieved {
    // Kept as a service and not in the game, so a game that is opened again does not repeat its
    // offers.
    std::set<std::string> keys;
};

}  // namespace

void Game::openExternalPopup() {
    // The base compiles without an override, so a game that lacks one fails only when the popup is
    // asked for.
    throw std::logic_error("method Game.openExternalPopup() should be overriden");
}

void Game::closeExternalPopup() {
    throw std::logic_error("method Game.closeExternalPopup() should be overriden");
}

void Game::setMaxBet(int value) {
    // 3 gives the bets 1, 2 and 3; zero or a negative value leaves no bets at all.
    _betAvailables.resize(std::max(value, 0));
    std::iota(_betAvailables.begin(), _betAvailables.end(), 1);
}

void Game::setScreenDimensions(float width, float height) {
    // Divided by our own scale: a width of 800 at scale 0.5 is 1600 in our coordinates.
    _screenDimensions = {0, 0, width / scaleX(), height / scaleY()};
}

Texture Game::getShareIconTexture(const std::string& feature) const {
    const std::string name = "share_" + feature;
    LOG.info("Looking for texture: {0}", name);
    return _library->findTexture(name);
}

void Game::onDispose() {
    if (_appButtonBar && !_appButtonBar->isDisposed()) {
        _appButtonBar->release();
    }
    Sprite::onDispose();
}

void Game::showAppButtonBar() {
    if (!_appButtonBar) {
        return;
    }
    _appButtonBar->setVisible(true);
    // A fade-out still under way would end by making the bar invisible again.
    _barFade.cancel();
    _barFade = tween(*_appButtonBar, BAR_FADE_SECONDS).alpha(1);
}

void Game::hideAppButtonBar() {
    if (!_appButtonBar) {
        return;
    }
    _barFade.cancel();
    // The bar is made invisible only after the fade, which could not be seen otherwise.
    _barFade = tween(*_appButtonBar, BAR_FADE_SECONDS).alpha(0).then([this] { _appButtonBar->setVisible(false); });
}

void Game::shareFeatureOnce(const std::string& feature, Callback then) {
    // The game's name is part of the key, so "freespins" counts separately for each game.
    std::string key = _gameInfo.underscoredName() + "_" + feature;
    // The key is stored before the offer is made, so a second request during the offer goes
    // straight on.
    if (!service<FeaturesAchieved>().keys.insert(key).second) {
        then();
        return;
    }
    _shareWinningsCallback({.type = ShareObject::Type::Feature,
                            .texture = getShareIconTexture(feature),
                            .name = std::move(key),
                            .onComplete = guard(std::move(then))});
}

void Game::settle(const RoundSettlement& settlement) {
    // Made first, from the round as it stands.
    std::optional<RoundHistory> record;
    // A failure while the record is built costs only the log entry; the balance is still credited
    // and saved.
    try {
        if (settlement.record) {
            record = settlement.record();
        }
    } catch (const std::exception& error) {
        LOG.debug("The round could not be logged: {0}", error.what());
    }
    if (settlement.balance != _user->balance()) {
        _user->setBalance(settlement.balance);
    }
    // Saved even when the balance is unchanged, and before logging, so that trouble in the log
    // comes after the player's result is stored.
    _user->save();
    if (record) {
        UserLogger::getInstance().logRound(*record);
    }
}

}  // namespace pellamor
