/*
 * Walks along the path of prizes by spinning a wheel, until a spin gives no steps or the last
 * field is reached; the field where it stops is the prize. A slice that moves is required at
 * setup, as the first spin repeats until it gets one.
 */
#include "games/bingo/math/bonus/GoldPathBonus.h"

#include "core/utils/Ranges.h"
#include "core/utils/RulesError.h"
#include "core/utils/SeededRand.h"

namespace pellamor::bingo {

void GoldPathBonus::setup(const Json& data) {
    readPool(data);
    _wheel = readAmounts(data, "wheel");
    requireRule(std::ranges::max(_wheel) > 0, "wheel", "has no slice that moves");
}

std::optional<BonusRound> GoldPathBonus::getNewRound() {
    constexpr int START = -1;
    SeededRand random(SeededRand::clockSeed());
    BonusRound round{.type = _type, .pool = timesBet(_pool), .wheelPool = _wheel};
    const int last = static_cast<int>(_pool.size()) - 1;

    int position = START;
    for (bool walking = true; walking;) {
        int slice = random.index(_wheel.size());
        int steps = _wheel[slice];
        // A move past the end is cut to fit: on a path of 5 fields at position 2, a 4 becomes a 2,
        // and a slice with 2 steps is looked up to show for it.
        if (steps > last - position) {
            steps = last - position;
            slice = indexOf(_wheel, steps);
        }
        if (steps == 0 && position == START) {
            continue;  // the first spin always moves
        }
        position += steps;
        round.wheelIndexes.push_back(slice);
        round.indexes.push_back(position);
        walking = steps > 0 && position < last;
    }
    round.prize = round.pool[position];
    return round;
}

}  // namespace pellamor::bingo
