#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class BaseButton;
class MovieClip;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

/// A wheel sends a character jumping along a path of prizes, until it stops on a 0 or the path ends.
class DorvelBonusGoldPath : public BingoBonusScreen {
public:
    DorvelBonusGoldPath();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    void start() override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

private:
    void enableSpin(bool enabled);
    void spin();
    void onWheelStopped();
    void jump();
    void arrive();
    void arriveAtFinalSpot();
    void onArrived();
    /// 1 to look to the right, -1 to the left.
    float facing() const;
    /// Null for the final spot.
    Sprite* coinSpotAt(int position) const;
    /// Puts one of the character's clips on a coin spot, or else on top of the screen.
    void stand(MovieClip& clip, Sprite* spot);

    std::vector<Sprite*> _coinsSpot;
    TextField* _finalSpot = nullptr;
    Sprite* _wheel = nullptr;
    BaseButton* _spinButton = nullptr;
    BaseButton* _startButton = nullptr;
    MovieClip* _idleCharacter = nullptr;
    MovieClip* _jumpStartCharacter = nullptr;
    MovieClip* _jumpEndCharacter = nullptr;
    MovieClip* _coinsAnimation = nullptr;
    Ref<Filter> _lightFilter;
    Ref<Filter> _reverseLightFilter;  ///< keeps the character as it is inside a lit spot
    int _currentPoolIndex = 0;
    int _currentWheelIndex = 0;
};

}  // namespace pellamor::bingo
