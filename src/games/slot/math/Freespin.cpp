#include "games/slot/math/Freespin.h"

#include "core/utils/Ranges.h"

namespace pellamor::slot {

void Freespin::setGame(const std::optional<FreespinConfig>& config) {
    if (config) {
        _game = config;
        _state.multiplier = config->multiplier;
        _multiplierBySymbol = haveSymbolMultiplier() ? config->multiplierSymbols : Symbols{};
    }
}

bool Freespin::doesItTrigger(std::string_view symbol, int count, bool subTicket) const {
    return _game && _game->trigger.allows(symbol, subTicket) && contains(_game->match, count);
}

PrizeEntry Freespin::generateTicket(int /*bet*/, const Grid& /*grid*/) {
    PrizeEntry entry{.count = _count, .prize = static_cast<double>(_totalPrize), .freespin = FreespinResult{}};
    if (haveMultiplier() || haveSymbolMultiplier()) {
        entry.multiplier = multiplier();
    }
    if (isType(FREESPIN_VARIABLE_MULTIPLIER)) {
        entry.freespin->multiplierPool = _game->multiplierPool;
        entry.freespin->multiplierIndex = indexOf(_game->multiplierPool, multiplier());
    }
    return entry;
}

void Freespin::reset() {
    if (_game) {
        _game->trigger.runOnFreespin = false;
    }
}

int Freespin::getFreespinAmmount(int count) const {
    const int position = _game ? indexOf(_game->match, count) : -1;
    return position < 0 ? 0 : _game->times.at(position);
}

void Freespin::setFreespinInfo(int count, int totalPrize) {
    _count = count;
    _totalPrize = totalPrize;
}

void Freespin::setPhase(Phase phase) {
    _state.phase = phase;
    if (phase == Phase::PRIZES && isType(FREESPIN_VARIABLE_MULTIPLIER)) {
        _state.multiplier = _game->multiplierPool.at(_random.index(_game->multiplierPool.size()));
    }
}

}  // namespace pellamor::slot
