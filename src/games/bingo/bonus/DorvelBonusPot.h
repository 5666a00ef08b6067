#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class BaseButton;
class Image;
class MovieClip;
}  // namespace pellamor

namespace pellamor::bingo {

/// A ring of pots that turns, and stops with the winning pot at its right end.
class DorvelBonusPot : public BingoBonusScreen {
public:
    DorvelBonusPot();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    void start() override;
    void startSpinningPots();

    /// The ring's turn in degrees. It carries over from one play to the next.
    double currentAngle() const { return _currentAngle; }
    void setCurrentAngle(double degrees);

protected:
    void onDispose() override;

private:
    void turnLight();
    void showWinner();

    Sprite* _potsSprite = nullptr;
    std::vector<Sprite*> _pots;
    Sprite* _winnerPot = nullptr;  ///< null when the round names no pot
    BaseButton* _spinButton = nullptr;
    Image* _lightImage = nullptr;
    MovieClip* _coinsAnimation = nullptr;
    Ref<Filter> _darkFilter;
    double _currentAngle = 0;
};

}  // namespace pellamor::bingo
