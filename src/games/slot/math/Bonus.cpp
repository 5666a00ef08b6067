/*
 * Decides whether a symbol count starts the configured bonus, and turns its draw into a prize
 * entry. `generateTicket` has `draw` choose the generator by the configured type, then adds the
 * game's index and copies the prize to the entry. The generators do the arithmetic; this class
 * holds the random source and the full stake that they need.
 */
#include "games/slot/math/Bonus.h"

#include "core/utils/Ranges.h"
#include "games/slot/math/BonusDraws.h"

#include <array>

namespace pellamor::slot {

// The count has to be listed itself: with a `match` of {3, 4}, five symbols do not trigger.
bool Bonus::doesItTrigger(std::string_view symbol, int count, bool /*subTicket*/) const {
    return _game && contains(_game->symbols, symbol) && contains(_game->match, count);
}

PrizeEntry Bonus::generateTicket(int stake, const Grid& grid) {
    // The draw throws when no game is set, so the lines below can use `_game` unchecked.
    PrizeEntry entry{.bonus = draw(stake, grid)};
    entry.bonus->index = _game->index;
    entry.prize = entry.bonus->prize;
    // These three get their name, and so their scene, only from a scatter row.
    if (!contains(std::array{TYPE_PICK_AND_MATCH, TYPE_PICK_WITH_MULTIPLIER, TYPE_RANDOM}, _game->type)) {
        entry.name = _game->name;
    }
    return entry;
}

// Only the random bonus needs `_fullStake` and only the pick from the reel needs the grid, while
// the pick with a multiplier takes no stake. A new type needs a case here, or it ends in the
// `RulesError`.
BonusResult Bonus::draw(int stake, const Grid& grid) const {
    const BonusConfig& config = _game.value();
    switch (config.type) {
    case TYPE_PICK_AND_COLLECT:
        return generatePickAndCollectBonus(config, stake, _random);
    case TYPE_PICK_AND_MATCH:
        return generatePickAndMatchBonus(config, stake, _random);
    case TYPE_PICK_WITH_MULTIPLIER:
        return generatePickWithMultiplierBonus(config, _random);
    case TYPE_WHEEL:
        return generateWheelBonus(config, stake, _random);
    case TYPE_RANDOM:
        return generateRandomBonus(config, stake, _fullStake, _random);
    case TYPE_PICK:
        return generatePickBonus(config, stake, _random);
    case TYPE_PICK_X_FAILS:
        return generatePickXFailsBonus(config, stake, _random);
    case TYPE_PICK_FROM_REEL:
        return generatePickFromReelBonus(config, stake, grid, _random);
    case TYPE_PICK_DO_HOLLISK:
        return generatePickDoHollisk(config, stake, _random);
    case TYPE_PICK_DO_VELL_MOOR:
        return generatePickDoVellMoor(config, stake, _random);
    default:
        throw RulesError("Unknown bonus type " + std::to_string(config.type));
    }
}

}  // namespace pellamor::slot
