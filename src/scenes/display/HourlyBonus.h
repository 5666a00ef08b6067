#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class MovieClip;
class TextField;

/// The reveal of a bonus amount: a box drops in, a mascot casts its effect, the amount fades in, coins fly out and
/// the box leaves again.
class HourlyBonus : public Sprite {
public:
    void init();

    /// Starts the reveal, from the beginning even when one is running.
    void openPopup(int value);
    /// The reveal's last step; calling it earlier closes at once.
    void finishAnimation();

    /// Called when the box has left.
    const Callback& closePopupCallback() const { return _closePopupCallback; }
    void setClosePopupCallback(Callback callback) { _closePopupCallback = std::move(callback); }

private:
    struct Coin {
        MovieClip* clip;
        MovieClip* star;
        Point home;
    };

    void abandonReveal();
    void showMascot();
    void castEffect();
    void showAmount();
    void flyCoins();
    void hideFireworks();

    DisplayObject* _box = nullptr;
    TextField* _winLabel = nullptr;
    MovieClip* _mascot = nullptr;
    MovieClip* _mascotEffect = nullptr;
    MovieClip* _fireworks = nullptr;
    std::vector<Coin> _coins;
    int _amount = 0;
    Callback _closePopupCallback;
};

}  // namespace pellamor
