#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class IncrementalLabel;
class TextField;

/// The header of a bingo game: a counting balance and win, and the total bet. All amounts are coins.
class GameHeader : public Sprite {
public:
    void init();

    int balance() const { return _balance; }
    void setBalance(int balance);
    int won() const { return _won; }
    void setWon(int won);
    /// Kept, but not shown.
    int bet() const { return _bet; }
    void setBet(int bet) { _bet = bet; }
    int totalBet() const { return _totalBet; }
    void setTotalBet(int totalBet);

    /// Shows the scene's "disabled_image", when it has one.
    void disable();
    void enable();

private:
    IncrementalLabel* _balanceLabel = nullptr;
    IncrementalLabel* _wonLabel = nullptr;
    TextField* _totalBetLabel = nullptr;
    DisplayObject* _disabledImage = nullptr;
    int _balance = 0;
    int _won = 0;
    int _bet = 0;
    int _totalBet = 0;
};

}  // namespace pellamor
