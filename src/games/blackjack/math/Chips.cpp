/*
 * Breaks an amount into chips greedily, from the largest denomination down.
 */
#include "games/blackjack/math/Chips.h"

#include <ranges>

namespace pellamor::blackjack {

std::vector<Denomination> chipsFor(double amount) {
    std::vector<Denomination> chips;
    for (auto denomination = std::rbegin(DENOMINATIONS); denomination != std::rend(DENOMINATIONS); ++denomination) {
        const Denomination& chip = *denomination;
        while (amount >= chip.value) {
            chips.push_back(chip);
            amount -= chip.value;
        }
    }
    // Of 185, the loop takes 100, 50, 20 and 10; the 5 left becomes a green chip worth 5. A rest
    // below 1 is dropped.
    if (amount >= 1) {
        chips.push_back({amount, DENOMINATIONS.front().color});
    }
    return chips;
}

}  // namespace pellamor::blackjack
