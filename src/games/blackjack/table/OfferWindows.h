#pragma once

#include "games/blackjack/BoardWindow.h"

namespace pellamor::blackjack {

class Hand;

/// A question about one hand.
class HandWindow : public BoardWindow {
public:
    using BoardWindow::BoardWindow;

    /// Shows the window just above the hand.
    void setWindowRelativeToHand(const Hand& hand);
};

class WindowEvenMoney : public HandWindow {
public:
    WindowEvenMoney(Sprite& sprite, Callback onEvenMoneyAccept, Callback onEvenMoneyReject);
};

class WindowInsurance : public HandWindow {
public:
    WindowInsurance(Sprite& sprite, Callback onInsuranceAccept, Callback onInsuranceReject,
                    Callback onInsuranceRejectAll);
};

/// The choice between the side games and the round's winnings.
class WindowBonus : public BoardWindow {
public:
    WindowBonus(Sprite& sprite, Callback onFindBonusKing, Callback onHILOCards, Callback onCollect);
};

}  // namespace pellamor::blackjack
