#pragma once

#include "games/blackjack/math/Chips.h"
#include "games/blackjack/table/Table.h"

namespace pellamor {
class BaseButton;
}  // namespace pellamor

namespace pellamor::blackjack {

/// The names of the textures that the chip buttons place, from the smallest chip up.
using ChipTextures = std::array<std::string, DENOMINATIONS.size()>;

/// The first stage of a round: the player picks chips and stacks them on the spots, up to the balance.
class Betting : public Owner {
public:
    Betting(Table& table, Sprite& buttonBar, ChipTextures textures, Callback onDeal);

    /// Takes bets on the table's three empty spots.
    void open();
    /// Keeps the bets for a repeat, and puts the controls away.
    void close();

private:
    void showControls(bool visible);
    void selectChip(int index);
    double betValue() const;
    void placeChip(Hand& hand);
    void takeChipBack(Hand& hand);
    void clearAllBets();
    void repeatBet();
    void checkBalance();
    void showStake();

    Table& _table;
    ChipTextures _textures;
    BaseButton& _buttonBet;
    BaseButton& _buttonRepeatBet;
    BaseButton& _buttonClearAllBets;
    DisplayObject& _chipGlow;
    std::vector<BaseButton*> _chipButtons;
    std::vector<BaseButton*> _spotButtons;
    std::optional<int> _lastButtonChipSelected;
    std::array<double, Table::SPOTS> _lastBets{};
    bool _betsEnabled = false;
    bool _isOpen = false;
};

}  // namespace pellamor::blackjack
