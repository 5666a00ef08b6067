#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor::bingo {

class TavorinBonusButton;

/// A screen where each pick among the targets of "targetList" reveals the round's next choice.
class TavorinPickBonus : public BingoBonusScreen {
public:
    void init(LibraryLoader& library) override;
    void start() override;

protected:
    using BingoBonusScreen::BingoBonusScreen;

    virtual void reveal(TavorinBonusButton& target, int choice) = 0;
    /// The picking is over and the targets are disabled: shows the prize, and ends.
    virtual void showResult() = 0;

    std::vector<TavorinBonusButton*> _buttonList;

private:
    void onButtonClicked(const Event& event);
    void finishUnlessPickable();
};

}  // namespace pellamor::bingo
