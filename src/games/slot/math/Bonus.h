#pragma once

#include "games/slot/math/ISlotGamePlayer.h"
#include "platform/Chance.h"

namespace pellamor::slot {

/// Draws the result of one of a slot's bonus games.
class Bonus final : public ISlotGamePlayer<BonusConfig> {
public:
    static constexpr int TYPE_PICK_AND_COLLECT = 0;
    static constexpr int TYPE_PICK_AND_MATCH = 1;
    static constexpr int TYPE_PICK_WITH_MULTIPLIER = 2;
    static constexpr int TYPE_WHEEL = 3;
    static constexpr int TYPE_RANDOM = 4;
    static constexpr int TYPE_PICK = 5;
    static constexpr int TYPE_PICK_X_FAILS = 6;
    static constexpr int TYPE_PICK_FROM_REEL = 7;
    static constexpr int TYPE_PICK_DO_HOLLISK = 8;
    static constexpr int TYPE_PICK_DO_VELL_MOOR = 9;

    explicit Bonus(RandomSource& random) : _random(random) {}

    /// A bonus triggers in free spins too.
    bool doesItTrigger(std::string_view symbol, int count, bool subTicket) const override;
    /// The stake is the spin's total bet.
    PrizeEntry generateTicket(int stake, const Grid& grid = {}) override;
    /// The stake of a bet of 1 on every line, below which a prize that ignores the stake is cut to its share.
    void setFullStake(int stake) { _fullStake = stake; }

private:
    BonusResult draw(int stake, const Grid& grid) const;

    RandomSource& _random;
    int _fullStake = 1;
};

}  // namespace pellamor::slot
