/*
 * Turns a bonus object's "type" into a generator: a table gives the function that creates it, and
 * setup() runs before the caller receives it. What setup() throws passes through to the caller.
 */
#include "games/bingo/math/bonus/BonusFactory.h"

#include "games/bingo/math/bonus/CollectBonus.h"
#include "games/bingo/math/bonus/GoldPathBonus.h"
#include "games/bingo/math/bonus/MatchBonus.h"
#include "games/bingo/math/bonus/MopulaMultipleFailBonus.h"
#include "games/bingo/math/bonus/PickBonus.h"

namespace pellamor::bingo {

namespace {

// Gives the generators one common signature, returning the base class, so that they fit in one
// table.
template <class Generator>
std::unique_ptr<Bonus> create() {
    return std::make_unique<Generator>();
}

}  // namespace

std::unique_ptr<Bonus> BonusFactory::makeBonus(const Json& data) {
    static const std::map<std::string, std::unique_ptr<Bonus> (*)()> GENERATORS{
        {"pick", create<PickBonus>},
        {"gold_path", create<GoldPathBonus>},
        {"bonus_x_fails", create<MopulaMultipleFailBonus>},
        {"collect", create<CollectBonus>},
        {"match", create<MatchBonus>},
    };
    const auto known = GENERATORS.find(json::get(data, "type", ""));
    // The fallback is the base class itself, whose setup() ignores the data.
    auto bonus = known == GENERATORS.end() ? create<Bonus>() : known->second();
    bonus->setup(data);
    return bonus;
}

}  // namespace pellamor::bingo
