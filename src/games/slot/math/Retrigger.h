#pragma once

#include "games/slot/math/ISlotGamePlayer.h"
#include "platform/Chance.h"

namespace pellamor::slot {

/// Awards extra spins for every retrigger symbol on the grid.
class Retrigger final : public ISlotGamePlayer<RetriggerConfig> {
public:
    explicit Retrigger(RandomSource& random) : _random(random) {}

    bool doesItTrigger(std::string_view symbol, int count, bool subTicket) const override;
    void setDrawnSymbols(const Grid& grid);
    /// Draws the number of spins for the symbols that `setDrawnSymbols` found; the entry is still without the spins.
    PrizeEntry generateTicket(int bet, const Grid& grid = {}) override;

    const std::string& reelstrips() const { return _game.value().reelstrips; }
    const std::string& paylines() const { return _game.value().payline; }

private:
    RandomSource& _random;
    std::vector<int> _positions;
};

}  // namespace pellamor::slot
