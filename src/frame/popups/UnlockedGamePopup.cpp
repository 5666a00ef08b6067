/*
 * Puts an unlocked game's icon on show and reports a tap on the play button together with that
 * game.
 */
#include "frame/popups/UnlockedGamePopup.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/Image.h"
#include "scenes/display/Button.h"

namespace pellamor {

void UnlockedGamePopup::init() {
    _gameIcon = &child<Image>("game_icon");
    // Kept before setGameInfo can replace it. It is copied back for a game without an icon, which
    // would otherwise show the previous game's.
    _defaultIcon = _gameIcon->texture();
    child<Button>("close_button").on(Event::TRIGGERED, this, [this] { requestClose(); });
    child<Button>("play_now_button").on(Event::TRIGGERED, this, &UnlockedGamePopup::playNow);
}

void UnlockedGamePopup::setGameInfo(GameInfo game, Texture gameIcon) {
    _gameInfo = std::move(game);
    _gameIcon->setTexture(gameIcon ? std::move(gameIcon) : _defaultIcon);
    playEffect("popup_gameunlocked_snd");
}

void UnlockedGamePopup::playNow() {
    // Closing may put the next game into this popup.
    const GameInfo shown = _gameInfo;
    requestClose();
    callIfSet(_playNowCallback, shown);
}

}  // namespace pellamor
