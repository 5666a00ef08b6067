#pragma once

#include "games/bingo/math/bonus/Bonus.h"

#include <memory>

namespace pellamor::bingo {

class BonusFactory {
public:
    BonusFactory() = delete;

    /// The generator for the object's "type", set up from it; for an unknown type, one that draws no round.
    static std::unique_ptr<Bonus> makeBonus(const Json& data);
};

}  // namespace pellamor::bingo
