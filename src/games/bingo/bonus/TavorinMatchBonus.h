#pragma once

#include "games/bingo/bonus/TavorinPickBonus.h"

namespace pellamor::bingo {

/// Picks until one value has come up three times, which is the prize.
class TavorinMatchBonus : public TavorinPickBonus {
public:
    TavorinMatchBonus();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    /// Shows the next mark in that value's row, if there is one.
    void setMarkerMatch(int prize);

private:
    void reveal(TavorinBonusButton& target, int choice) override;
    void showResult() override;
    std::vector<DisplayObject*> marksOf(int row) const;

    Sprite* _matchMarker = nullptr;
};

}  // namespace pellamor::bingo
