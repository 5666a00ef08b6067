#include "core/utils/Numbers.h"

#include <array>
#include <charconv>

namespace pellamor {

std::string numberText(double number) {
    constexpr std::size_t LONGEST_DOUBLE = 330;
    std::array<char, LONGEST_DOUBLE> digits{};
    // Adding zero turns a negative zero into the plain one.
    const auto written = std::to_chars(digits.begin(), digits.end(), number + 0.0, std::chars_format::fixed);
    return {digits.begin(), written.ptr};
}

}  // namespace pellamor
