/*
 * Steps a 64-bit state into fractions, and hands out the current runtime's two generators.
 */
#include "platform/Chance.h"

#include "platform/Runtime.h"

namespace pellamor {

double UniformRandom::next() {
    // SplitMix64; the top 53 bits make the fraction.
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    mixed ^= mixed >> 31;
    // Dropping 11 of 64 bits leaves 53, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(mixed >> 11) * 0x1p-53;
}

RandomSource& outcomeRandom() {
    return Runtime::current().outcomeRandom();
}

RandomSource& decorRandom() {
    return Runtime::current().decorRandom();
}

}  // namespace pellamor
