#pragma once

#include "games/blackjack/table/Table.h"

namespace pellamor {
class BaseButton;
}  // namespace pellamor

namespace pellamor::blackjack {

/// The third stage of a round: the player hits, stands, doubles and splits, one hand after the other.
class Playing : public Owner {
public:
    Playing(Table& table, Sprite& buttonBar, Callback onDone);

    void start() { playHand(0); }
    /// They are only enabled while a decision is awaited.
    void showButtons(bool visible);

private:
    void playHand(int index);
    void playNextHand() { playHand(_table.currentIndex() + 1); }
    /// After a hand has left the table.
    void playHandInItsPlace() { playHand(_table.currentIndex()); }
    void checkPlayerHand();
    void bust();
    void checkHitButtons();
    void disableButtons();

    void hit();
    void doubleDown();
    void split();
    void dealToSplitHand(int index, Callback then);

    Table& _table;
    Callback _onDone;
    BaseButton& _buttonHit;
    BaseButton& _buttonStand;
    BaseButton& _buttonDoubleDown;
    BaseButton& _buttonSplit;
    std::array<BaseButton*, 4> _buttons{&_buttonHit, &_buttonStand, &_buttonDoubleDown, &_buttonSplit};
};

}  // namespace pellamor::blackjack
