/*
 * Opens the map, parks it while a game entered from it runs, and brings it back afterwards.
 * `_screen` is set from the moment the map's scene is prepared until `close`, and `_isWaiting` is
 * true only while there is a screen that `enterGame` has taken off the display. `open` and
 * `onGameLeft` therefore share `comeBack`, which does nothing unless the map is waiting.
 */
#include "frame/root/MapHost.h"

#include "frame/map/MapScreen.h"
#include "frame/popups/tavorin/MyTavorinPopup.h"
#include "frame/root/GameHost.h"
#include "frame/root/LoginFlow.h"
#include "frame/root/PopupHost.h"
#include "frame/root/PopupOpeners.h"
#include "services/user/User.h"

namespace pellamor {

using Spinner = PopupHost::Spinner;

MapHost::MapHost(PopupHost& popups, PopupOpeners& openers, GameHost& games, LoginFlow& login, User& user)
    : _popups(popups), _openers(openers), _games(games), _login(login), _user(user) {}

void MapHost::open() {
    if (_screen) {
        comeBack();
    } else {
        _popups.open<Sprite>({"game_map.zkb", "Map"}, [this](Sprite& scene) { prepare(scene); });
    }
}

void MapHost::close() {
    // Emptying `_screen` first makes a repeated close do nothing. A waiting map was already hidden
    // by `enterGame`, so `hide` is skipped for it.
    if (const Ref<MapScreen> screen = std::exchange(_screen, nullptr)) {
        if (!std::exchange(_isWaiting, false)) {
            screen->map().hide();
        }
        _popups.closeGeneralPopup(screen->scene());
        screen->dispose();
    }
}

// When the posted check runs, a game that has taken the place of the old one shows up in
// `currentGameInfo`, and the map stays parked.
void MapHost::onGameLeft() {
    // The player may only be on the way to another game.
    post([this] {
        if (!_games.currentGameInfo()) {
            comeBack();
        }
    });
}

void MapHost::prepare(Sprite& scene) {
    _screen = make<MapScreen>(scene);
    MapScreen& screen = *_screen;
    screen.setCloseCallback(guard(&MapHost::close));
    screen.setControls({.powerUps = _openers.guard(&PopupOpeners::openPowerUpsPopup),
                        .leaderboard = _openers.guard(&PopupOpeners::openLeaderBoard),
                        .account = guard(&MapHost::openAccount),
                        .invite = guard(&MapHost::openInvite)});
    screen.map().setEnterGameCallback(guard(&MapHost::enterGame));
    _user.registerObserver(screen);
    screen.map().show();
}

void MapHost::comeBack() {
    if (std::exchange(_isWaiting, false)) {
        _screen->userUpdate(_user);
        _screen->map().show();
        _popups.addPopup(_screen->scene());
    }
}

void MapHost::enterGame(const GameInfo& game) {
    // The order of the tests matters: `_isWaiting` may only be set when there is a screen, since
    // `comeBack` uses `_screen` without checking it. A second choice while the map already waits
    // is dropped.
    if (!_screen || std::exchange(_isWaiting, true)) {
        return;
    }
    _screen->map().hide();
    _popups.hidePopup(_screen->scene());
    _games.playNowGame(game);
}

void MapHost::openAccount() {
    _popups.open<MyTavorinPopup>({"my_tavorin.zkb", "My Tavorin", Spinner::Popup}, [this](MyTavorinPopup& popup) {
        popup.setCloseCallback(_popups.guard(&PopupHost::closeGeneralPopup));
        popup.setGotoGameCallback(guard(&MapHost::enterGame));
        popup.setUser(_user);
        popup.openPopup();
    });
}

void MapHost::openInvite() {
    if (_login.needsConnecting()) {
        // Once connected, this method runs again from the top and gets past the check.
        _login.askToConnect(guard(&MapHost::openInvite));
        return;
    }
    _popups.open<Popup>({"tavorin_invite.zkb", "Invite Friends", Spinner::Popup},
                        [this](Popup& popup) { popup.setCloseCallback(_popups.guard(&PopupHost::closeGeneralPopup)); });
}

}  // namespace pellamor
