#pragma once

#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// Collects values until a 0 is picked.
class CollectBonus final : public Bonus {
public:
    void setup(const Json& data) override;
    std::optional<BonusRound> getNewRound() override;
};

}  // namespace pellamor::bingo
