#include "games/slot/math/Retrigger.h"

#include "core/utils/Ranges.h"

namespace pellamor::slot {

bool Retrigger::doesItTrigger(std::string_view symbol, int /*count*/, bool subTicket) const {
    return _game && _game->trigger.allows(symbol, subTicket);
}

void Retrigger::setDrawnSymbols(const Grid& grid) {
    _positions.clear();
    for (int position = 0; position < std::ssize(grid); ++position) {
        if (contains(_game.value().trigger.symbols, grid[position])) {
            _positions.push_back(position);
        }
    }
}

PrizeEntry Retrigger::generateTicket(int /*bet*/, const Grid& /*grid*/) {
    const std::vector<int>& pool = _game.value().pool;
    PrizeEntry entry{.toAnimate = _positions, .freespin = FreespinResult{}};
    for (const int position : _positions) {
        const int spins = pool.at(_random.index(pool.size()));
        entry.count += spins;
        entry.freespin->retriggers.push_back({position, spins});
    }
    return entry;
}

}  // namespace pellamor::slot
