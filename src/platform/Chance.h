#pragma once

#include <cstddef>
#include <cstdint>

namespace pellamor {

/// A source of uniform draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A draw in [0, 1).
    virtual double next() = 0;

    /// A position among `count`; 0 when there are none.
    int index(std::size_t count) { return static_cast<int>(next() * static_cast<double>(count)); }
    double between(double low, double high) { return low + next() * (high - low); }
    bool coin() { return next() < 0.5; }
};

/// The platform's generator: the same seed gives the same draws on every machine.
class UniformRandom final : public RandomSource {
public:
    explicit UniformRandom(std::uint64_t seed) : _state(seed) {}

    double next() override;

private:
    std::uint64_t _state;
};

/// The draws that decide what a player wins.
RandomSource& outcomeRandom();
/// The draws for decoration, kept apart so that a change of looks does not change a seeded run's outcomes.
RandomSource& decorRandom();

}  // namespace pellamor
