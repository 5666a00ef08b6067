#pragma once

#include "platform/Chance.h"

#include <cstdint>

namespace pellamor {

/// A generator of 31-bit draws. As a `RandomSource`, `next()` is the next draw scaled into [0, 1).
class IRandGenerator : public RandomSource {
public:
    /// Throws `std::invalid_argument`, keeping the old range, unless `min` is below `max`.
    virtual void setRange(std::uint32_t min, std::uint32_t max) = 0;
    virtual std::uint32_t int32() = 0;
    /// The next draw scaled into the range, both ends included; 0 without a range.
    virtual std::uint32_t ranged() = 0;
};

}  // namespace pellamor
