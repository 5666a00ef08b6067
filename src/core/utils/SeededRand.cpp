/*
 * Turns one seed into a repeatable stream of numbers. The constructor spreads the seed over the
 * state words, int32() hands them out one at a time after scrambling, and regenerate() renews the
 * block once it is used up. next() and ranged() both draw through int32(), so a call of any of the
 * three uses up one word, and the order of mixed calls decides what each caller gets.
 */
#include "core/utils/SeededRand.h"

#include "platform/Clock.h"

#include <stdexcept>

namespace pellamor {
namespace {

constexpr std::size_t M = 397;
constexpr std::uint32_t MATRIX_A = 0x9908B0DF;
constexpr std::uint32_t UPPER_MASK = 0x80000000;
constexpr std::uint32_t LOWER_MASK = 0x7FFFFFFF;
constexpr std::uint32_t TEMPERING_B = 0x9D2C5680;
constexpr std::uint32_t TEMPERING_C = 0xEFC60000;
constexpr double SEED_MULTIPLIER = 1812433253;
constexpr double DRAW_LIMIT = 2147483648;

/// Fills the vacated bits with copies of the top one.
std::uint32_t signedShift(std::uint32_t word, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(word) >> bits);
}

}  // namespace

SeededRand::SeededRand(std::uint32_t seed) : _seed(seed) {
    _state[0] = seed;
    for (std::size_t i = 1; i < N; ++i) {
        const auto mixed = static_cast<std::int32_t>(_state[i - 1] ^ signedShift(_state[i - 1], 30));
        // The product and the sum are each rounded to a double, which loses low bits; the sequence depends on it.
        const double product = SEED_MULTIPLIER * mixed;
        const double sum = product + static_cast<double>(i);
        // `mixed` may be negative, so the sum passes through a signed 64-bit integer, which holds
        // its largest size of about 3.9e18, and then wraps modulo 2^32. A direct cast of such a
        // double to 32 bits would be undefined.
        _state[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(sum));
    }
}

std::uint32_t SeededRand::clockSeed() {
    return static_cast<std::uint32_t>(wallClock().epochMillis());
}

void SeededRand::setRange(std::uint32_t min, std::uint32_t max) {
    if (min >= max) {
        throw std::invalid_argument("min can not be greater or equal to max");
    }
    _rangeStart = min;
    // Both ends count: 1 to 6 gives a span of 6, and a draw of 0.99 becomes 1 + 5.94, cut to 6.
    _rangeSpan = max - min + 1;
}

std::uint32_t SeededRand::int32() {
    if (_index >= N) {
        regenerate();
    }
    std::uint32_t y = _state[_index++];
    y ^= signedShift(y, 11);
    y ^= (y << 7) & TEMPERING_B;
    y ^= (y << 15) & TEMPERING_C;
    // The shift copies the top bit onto itself and so clears it. The result stays below 2^31,
    // which keeps next() below 1.
    y ^= signedShift(y, 18);
    return y;
}

double SeededRand::next() {
    return int32() / DRAW_LIMIT;
}

std::uint32_t SeededRand::ranged() {
    return static_cast<std::uint32_t>(_rangeStart + next() * _rangeSpan);
}

void SeededRand::regenerate() {
    for (std::size_t k = 0; k < N; ++k) {
        const std::uint32_t y = (_state[k] & UPPER_MASK) | (_state[(k + 1) % N] & LOWER_MASK);
        // The block is renewed in place, so from k = 227 on, `k + M` wraps round to words that
        // this pass has already renewed. The loop must run upwards.
        _state[k] = _state[(k + M) % N] ^ signedShift(y, 1) ^ ((y & 1) != 0 ? MATRIX_A : 0);
    }
    _index = 0;
}

}  // namespace pellamor
