#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {
class BaseButton;
class MovieClip;
class ParticleSystem;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

/// A target that blinks until it is picked, then opens and shows a value. Its button's trigger bubbles up through it.
class TavorinBonusButton : public Sprite {
public:
    void init();

    /// Starts waiting for a pick.
    void playIdle();
    /// Opens, and then shows the prize text.
    void playAnim();
    /// Leaves nothing but the scene's own art.
    void stopIdle();
    /// A waiting target stays in view but can no longer be picked.
    void disable();
    bool isPlayIdle() const { return _isPlayIdle; }

    void setPrize(std::string prize);
    TextField& prizeText() const { return *_prizeText; }

private:
    void reset(bool waiting);
    void onTweenComplete();
    void showPrize();

    TextField* _prizeText = nullptr;
    MovieClip* _clickAnim = nullptr;
    BaseButton* _button = nullptr;
    ParticleSystem* _ps = nullptr;
    Tween _idleTween;
    bool _isPlayIdle = false;
};

}  // namespace pellamor::bingo
