#pragma once

#include "core/utils/Numbers.h"

#include <cstdint>

namespace pellamor {

/// Coin amounts are stored as `int`. Sums are worked out in 64 bits and saturate on their way back.
inline constexpr int MAX_COINS = std::numeric_limits<int>::max();

/// A wider or fractional amount as one that can be stored.
template <class Amount>
constexpr int toCoins(Amount amount) {
    return saturate<int>(amount);
}

constexpr int addCoins(int first, int second) {
    return toCoins(std::int64_t{first} + second);
}

constexpr int subtractCoins(int from, int amount) {
    return toCoins(std::int64_t{from} - amount);
}

constexpr int multiplyCoins(int amount, int factor) {
    return toCoins(std::int64_t{amount} * factor);
}

}  // namespace pellamor
