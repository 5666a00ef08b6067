#pragma once

#include "games/bingo/bonus/TavorinPickBonus.h"

namespace pellamor {
class TextField;
}

namespace pellamor::bingo {

/// Every pick adds to the total, until one of them says "collect".
class TavorinCollectBonus : public TavorinPickBonus {
public:
    TavorinCollectBonus();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;

private:
    void reveal(TavorinBonusButton& target, int choice) override;
    void showResult() override;
    void setTotalWon(int coins);

    TextField* _totalWonText = nullptr;
    int _totalWon = 0;
};

}  // namespace pellamor::bingo
