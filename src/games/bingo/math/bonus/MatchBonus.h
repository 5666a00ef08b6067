#pragma once

#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// Picks until one prize has come up often enough.
class MatchBonus final : public Bonus {
public:
    void setup(const Json& data) override;
    std::optional<BonusRound> getNewRound() override;

private:
    int _matches = 1;
};

}  // namespace pellamor::bingo
