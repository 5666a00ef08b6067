#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class BaseButton;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

/// One spin of a wheel of ten prizes.
class TavorinWheelBonus : public BingoBonusScreen {
public:
    TavorinWheelBonus();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    void start() override;

private:
    void spinButtonClickHandler();
    void onWheelComplete();

    BaseButton* _spinButton = nullptr;
    Sprite* _wheelSprite = nullptr;
    std::vector<TextField*> _wheelLabels;
};

}  // namespace pellamor::bingo
