#pragma once

#include "core/interfaces/IRandGenerator.h"

#include <array>

namespace pellamor {

/// The generator of the bingo games. It has the shape and constants of MT19937, but shifts with the sign and seeds in
/// double precision, so its draws have 31 bits and its sequence is its own: `std::mt19937` is no substitute.
class SeededRand final : public IRandGenerator {
public:
    explicit SeededRand(std::uint32_t seed);

    /// The run's clock in milliseconds, modulo 2^32.
    static std::uint32_t clockSeed();

    std::uint32_t seed() const { return _seed; }

    void setRange(std::uint32_t min, std::uint32_t max) override;
    std::uint32_t int32() override;
    double next() override;
    std::uint32_t ranged() override;

private:
    static constexpr std::size_t N = 624;

    void regenerate();

    std::array<std::uint32_t, N> _state;
    std::size_t _index = N;
    std::uint32_t _rangeStart = 0;
    std::uint32_t _rangeSpan = 0;
    std::uint32_t _seed;
};

}  // namespace pellamor
