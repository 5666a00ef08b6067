#pragma once

#include "games/bingo/math/Marking.h"

#include <string>
#include <vector>

namespace pellamor::bingo {

/// Ball numbers as a JSON array.
std::string numbersText(const std::vector<int>& numbers);

struct BingoCard {
    std::string toString() const { return numbersText(numbers); }

    std::vector<int> numbers;  ///< by cell
    Marking currentMarking = 0;
};

}  // namespace pellamor::bingo
