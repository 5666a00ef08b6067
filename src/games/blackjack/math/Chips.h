#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace pellamor::blackjack {

struct Denomination {
    double value;
    std::string_view color;
};

/// From the smallest up.
inline constexpr std::array<Denomination, 5> DENOMINATIONS{
    {{10, "green"}, {20, "blue"}, {50, "orange"}, {100, "red"}, {500, "magenta"}}};

/// The amount in chips, largest first. A rest of at least 1 is one more chip, in the smallest one's colour.
std::vector<Denomination> chipsFor(double amount);

}  // namespace pellamor::blackjack
