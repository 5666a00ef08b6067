/*
 * Ties the lobby's parts together and passes the player between the icons and a game. A tap on an
 * open game's icon stores its info and asks for the game through a callback; addGame then puts it
 * over the lobby, and gotoLobby clears both again. In between, info without a game means that the
 * game is still loading, which isWaiting reports. Each user update is handed on to the header, the
 * pages and the bonus, and takes the loader away once nothing is pending.
 */
#include "frame/lobby/Lobby.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "frame/game/Game.h"
#include "frame/lobby/GamePages.h"
#include "frame/lobby/HourlyBonusDesk.h"
#include "frame/lobby/LanguageFlags.h"
#include "frame/lobby/LobbyAmbience.h"
#include "frame/lobby/LobbyHeader.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/MaskedScreen.h"
#include "scenes/display/TamselButton.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr double LISTEN_SECONDS = 0.1;
constexpr double REALIGN_SECONDS = 0.2;

}  // namespace

// `_lobby`, `_library` and `_grid` have to be set before this runs, as the parts are built from
// them. The loader started at the end stays until a userUpdate that comes after ready and brings a
// progression.
void Lobby::init() {
    _header = &child<Sprite>("header");
    _lobbyButton = &_header->descendant<TamselButton>("lobby-button");
    _levelTip = &_header->child<Sprite>("level_tip");
    _progressionTip = &_header->child<Sprite>("progression_tip");
    _specialWheel = &child<Sprite>("special_wheel");
    _lobbyButton->setVisible(false);
    _levelTip->setVisible(false);
    _progressionTip->setVisible(false);

    _account = make<LobbyHeader>(*_header, balanceParts());
    _ambience = make<LobbyAmbience>(*_lobby);
    _pages = make<GamePages>(_lobby->child<Sprite>("games_area"), *_library, _grid,
                             GamePages::IconCallbacks{guard(&Lobby::onIconTap), guard(&Lobby::onGameIconTouch)});
    // Reads the callback only when a share is made, so it may be set after init.
    const auto share = [this](std::int64_t coins, ShareReason reason, Callback then, const std::string& bonusName) {
        callIfSet(_shareCoinsCallback, coins, reason, std::move(then), bonusName);
    };
    _bonus = make<HourlyBonusDesk>(
        _lobby->child<Sprite>("special-bonus"), *_specialWheel,
        HourlyBonusDesk::Callbacks{guard(&Lobby::runSpecialWheel), guard(&Lobby::continueConsumation), guard(share)});

    delay(LISTEN_SECONDS, &Lobby::addListeners);
    delay(REALIGN_SECONDS, [this] { realign(false); });
    LoaderIcon::getInstance().startLoading();
}

void Lobby::loadGameList() {
    _pages->loadGameList();
}

void Lobby::userUpdate(User& user) {
    _user = &user;
    _account->updateHeader(user);
    if (const ProgressionData* progression = user.progression()) {
        // The loader may be up for a redemption or a loading game, and an update that arrives
        // meanwhile must not take it away.
        if (_isReady && !isWaiting()) {
            LoaderIcon::getInstance().finishLoading();
        }
        _pages->updateGames(*progression);
        updateTips(*progression);
    }
    // Stands outside the check above, since the bonus does not depend on a progression.
    _bonus->updateBonus(user);
}

void Lobby::ready() {
    _isReady = true;
    _ambience->playLobbySounds();
}

Texture Lobby::gameIcon(const GameInfo& info) const {
    return _pages->iconTexture(info);
}

void Lobby::setGameInfo(const GameInfo& info) {
    _currentGameInfo = info;
    _lobbyButton->setVisible(true);
    _ambience->yieldToGame();
}

void Lobby::addGame(Game& game) {
    _game = refTo(game);
    addChild(game);
    // Added again to bring it in front of the game, where hitContent still lets touches through to
    // it.
    addChild(*_header);
    realign(true);
}

void Lobby::gotoLobby() {
    SoundManager::instance().stopAll();
    _lobbyButton->setVisible(false);
    _game = nullptr;
    // Cleared before the callback, so that whatever it asks of the lobby is answered as for no
    // game. It also lets onIconTap start a game again.
    _currentGameInfo.reset();
    callIfSet(_gotoLobbyCallback);
    _ambience->resume();
    realign(true);
}

void Lobby::onGameStart() {
    // The way back to the lobby stays barred until onGameEnd.
    _lobbyButton->setEnabled(false);
}

void Lobby::onGameEnd() {
    _lobbyButton->setEnabled(true);
}

void Lobby::focusGameSelection() {
    // Once a game is chosen there is nothing left to select, even while it is still loading.
    if (!_currentGameInfo) {
        const std::string hint = LocalizationProvider::getLocalizedString("lobby_select_game");
        MaskedScreen::getInstance().focusElement(&_pages->area(), hint, true);
    }
}

void Lobby::focusBalance() {
    _account->focusBalance();
}

void Lobby::addListeners() {
    // These look their callbacks up at the tap, so a callback may be set or replaced after the
    // listeners are added.
    const auto buyCoins = [this] { callIfSet(_buyCoinsCallback); };
    const auto inviteFriends = [this] { callIfSet(_inviteFriendsCallback); };
    const auto openGifts = [this] { callIfSet(_giftsCallback); };

    _header->descendant("buycoins-button").on(Event::TRIGGERED, this, buyCoins);
    // The coin and the animations are given the same action as the button beside them, so a tap on
    // either works.
    onTap(_header->descendant("coin"), buyCoins);
    onTap(_header->descendant("coin-base"), buyCoins);
    _lobby->child("invitefriends-button").on(Event::TRIGGERED, this, inviteFriends);
    onTap(_lobby->child("invite_friends_animation"), inviteFriends);
    _lobby->child("gifts-button").on(Event::TRIGGERED, this, openGifts);
    onTap(_lobby->child("gifts_animation"), openGifts);

    _lobbyButton->on(Event::TRIGGERED, this, &Lobby::gotoLobby);
    _pages->rightArrow().on(Event::TRIGGERED, this, &Lobby::nextGamePage);
    _pages->leftArrow().on(Event::TRIGGERED, this, &Lobby::previousGamePage);
}

void Lobby::nextGamePage() {
    _pages->nextGamePage();
}

void Lobby::previousGamePage() {
    _pages->previousGamePage();
}

void Lobby::continueConsumation() {
    focusBalance();
}

void Lobby::reopenTutorial() {
    // Leaves the game first, so that the tutorial opens over the lobby.
    if (isInGame()) {
        gotoLobby();
    }
    callIfSet(_reopenTutorialCallback);
}

void Lobby::switchSound() {
    _isMuted = !_isMuted;
    SoundManager::instance().muteCategory(SoundManager::CHANNEL_MUSIC, _isMuted);
    SoundManager::instance().muteCategory(SoundManager::CHANNEL_SOUND, _isMuted);
    if (!_isMuted) {
        _ambience->playLobbySounds();
    }
}

// Without a user or a progression every game counts as locked, so a tap before the login loads
// nothing.
bool Lobby::isLocked(const GameInfo& info) const {
    const ProgressionData* progression = _user ? _user->progression() : nullptr;
    return !progression || GamePages::isLocked(info, *progression);
}

// Makes a plain display object act as a button, on the release of the touch. The action is called
// unchecked, so it must not be empty.
void Lobby::onTap(DisplayObject& object, Callback action) {
    object.setTouchable(true);
    object.setUseHandCursor(true);
    object.on(TouchEvent::TOUCH, this, [action = std::move(action)](const TouchEvent& event) {
        if (event.phase() == TouchPhase::Ended) {
            action();
        }
    });
}

void Lobby::fillTip(const Sprite& tip, std::string_view field, std::string text) {
    tip.child<TextField>(field).setText(std::move(text));
}

void Lobby::disposeParts(std::initializer_list<Owner*> parts) {
    for (Owner* part : parts) {
        // init makes the first four parts but not `_languages`, which may be null.
        if (part) {
            part->dispose();
        }
    }
}

void Lobby::onDispose() {
    disposeParts({_account.get(), _ambience.get(), _pages.get(), _bonus.get(), _languages.get()});
    Sprite::onDispose();
}

DisplayObject* Lobby::hitContent(Point local) {
    // A touch that a game lets through must not reach the icons and buttons hidden behind it.
    DisplayObject* hit = Sprite::hitContent(local);
    // Without a hit or a game this is 0 and the loop is skipped. With the game at index 3, a hit
    // within children 0 to 2 is answered with the lobby itself, while the header, which addGame
    // puts behind the game in the list, keeps its touches.
    const int gameIndex = hit && _game ? childIndex(*_game) : 0;
    for (int index = 0; index < gameIndex; ++index) {
        if (hit->isWithin(childAt(index))) {
            return this;
        }
    }
    return hit;
}

void Lobby::onIconTap(DisplayObject& icon, const GameInfo& info) {
    // Runs for locked games too. Loading needs an open game and none chosen yet, so a second tap
    // while one is loading starts nothing.
    onGameIconTriggered(icon, info);
    if (!isLocked(info) && !_currentGameInfo) {
        onTriggeredGame(info);
    }
}

void Lobby::onTriggeredGame(const GameInfo& info) {
    // Comes before the callback, so that isWaiting already holds while the game is being loaded.
    setGameInfo(info);
    callIfSet(_loadGameCallback, info);
    playEffect("button_click_snd");
    _pages->area().dispatch(Event::TRIGGERED);
}

bool Lobby::isWaiting() const {
    return _bonus->isRedeeming() || (_currentGameInfo && !_game);
}

}  // namespace pellamor
