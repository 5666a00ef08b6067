#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <utility>

namespace pellamor {

/// The number as a `To`: a fraction is cut toward zero, what does not fit becomes the nearest limit, and NaN is 0.
template <class To, class From>
constexpr To saturate(From value) {
    constexpr To LOWEST = std::numeric_limits<To>::lowest();
    constexpr To HIGHEST = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) {
            return 0;
        }
        return value <= static_cast<double>(LOWEST)    ? LOWEST
               : value >= static_cast<double>(HIGHEST) ? HIGHEST
                                                       : static_cast<To>(value);
    } else if constexpr (std::floating_point<To>) {
        return static_cast<To>(value);
    } else {
        return std::cmp_less(value, LOWEST)       ? LOWEST
               : std::cmp_greater(value, HIGHEST) ? HIGHEST
                                                  : static_cast<To>(value);
    }
}

/// The shortest plain decimal text of a number: "250", "12.5".
std::string numberText(double number);

}  // namespace pellamor
