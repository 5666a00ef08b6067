#pragma once

#include "games/slot/math/SlotTicket.h"
#include "platform/Chance.h"

namespace pellamor::slot {

// The draw of each bonus type, for a stake that is the spin's total bet. Broken data is thrown as a `RulesError`.

/// `values`: the picks before the one that collects.
BonusResult generatePickAndCollectBonus(const BonusConfig& config, int stake, RandomSource& random);
/// `values`: the picks up to the one that completes the match; `options`: every prize on offer.
BonusResult generatePickAndMatchBonus(const BonusConfig& config, int stake, RandomSource& random);
/// `values`: the picks up to the prize's second; `multiplierIndex`: the other picks among them; `multipliers`.
BonusResult generatePickWithMultiplierBonus(const BonusConfig& config, RandomSource& random);
/// `values`: the wheel's slices.
BonusResult generateWheelBonus(const BonusConfig& config, int stake, RandomSource& random);
/// Only a prize, whatever the stake from `fullStake` up, the stake of a bet of 1 on every line. A smaller stake gets
/// its share of the prize, so that a game played on few lines does not pay out more than it takes.
BonusResult generateRandomBonus(const BonusConfig& config, int stake, int fullStake, RandomSource& random);
/// `values`: the picks.
BonusResult generatePickBonus(const BonusConfig& config, int stake, RandomSource& random);
/// `values`: the picks, 0 for a fail; `scoreValues`: the ladder; `fails` allowed, and the other `possibleFails`.
BonusResult generatePickXFailsBonus(const BonusConfig& config, int stake, RandomSource& random);
/// `values`: what the targets that were not picked held; `symbols`: the grid.
BonusResult generatePickFromReelBonus(const BonusConfig& config, int stake, const Grid& grid, RandomSource& random);
/// `picksArray`: each pick's kind; `prizesArray`: its prize; `multiplier`: as configured, won or not.
BonusResult generatePickDoHollisk(const BonusConfig& config, int stake, RandomSource& random);
/// `picksArray`: each pick's label; `pickType`: each label's prize; `multiplier`: 1 unless it was won.
BonusResult generatePickDoVellMoor(const BonusConfig& config, int stake, RandomSource& random);

/// The kinds of pick in a Hollisk bonus; any other kind is a plain prize.
inline constexpr int HOLLISK_FAIL = 0;
inline constexpr int HOLLISK_MULTIPLIER = 3;

}  // namespace pellamor::slot
