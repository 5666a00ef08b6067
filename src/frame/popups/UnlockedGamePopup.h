#pragma once

#include "frame/popups/Popup.h"
#include "platform/render/Texture.h"
#include "services/progression/GameInfo.h"

namespace pellamor {

class Image;

/// Shows a game that has just been unlocked, and offers to play it. One popup serves a whole run of games.
class UnlockedGamePopup : public Popup {
public:
    using PlayNowCallback = std::function<void(const GameInfo&)>;

    void init();
    /// Without an icon, the scene's own picture shows.
    void setGameInfo(GameInfo game, Texture gameIcon);

    /// Called after the close callback, with the game that was on show when the player tapped.
    const PlayNowCallback& playNowCallback() const { return _playNowCallback; }
    void setPlayNowCallback(PlayNowCallback callback) { _playNowCallback = std::move(callback); }

private:
    void playNow();

    Image* _gameIcon = nullptr;
    Texture _defaultIcon;
    GameInfo _gameInfo;
    PlayNowCallback _playNowCallback;
};

}  // namespace pellamor
