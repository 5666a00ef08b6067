/*
 * Joins numbers with commas inside brackets; an empty list gives `[]`.
 */
#include "games/bingo/math/BingoCard.h"

#include <fmt/format.h>

namespace pellamor::bingo {

std::string numbersText(const std::vector<int>& numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

}  // namespace pellamor::bingo
