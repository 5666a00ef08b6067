#pragma once

#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// One prize out of a weighted pool.
class PickBonus final : public Bonus {
public:
    void setup(const Json& data) override;
    std::optional<BonusRound> getNewRound() override;
};

}  // namespace pellamor::bingo
