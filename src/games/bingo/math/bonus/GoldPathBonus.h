#pragma once

#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// A walk along a path of prizes, as far as a wheel allows.
class GoldPathBonus final : public Bonus {
public:
    void setup(const Json& data) override;
    std::optional<BonusRound> getNewRound() override;

private:
    std::vector<int> _wheel;
};

}  // namespace pellamor::bingo
