#pragma once

#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// Climbs a ladder of prizes until a dealt number of fails is used up.
class MopulaMultipleFailBonus final : public Bonus {
public:
    void setup(const Json& data) override;
    std::optional<BonusRound> getNewRound() override;

private:
    std::vector<int> _multipliers;
    std::vector<int> _tokens;
    std::vector<int> _maxFails;
};

}  // namespace pellamor::bingo
