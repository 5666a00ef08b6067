/*
 * Works out two extras of a manual round from the arguments alone: the coins for time left, and
 * the cells that a power-up marks.
 */
#include "games/bingo/math/DaubRules.h"

#include "games/bingo/math/Marking.h"

#include <algorithm>

namespace pellamor::bingo {
namespace {

constexpr int COINS_PER_SECOND = 2;
constexpr int STAKES_PER_TIME_PRIZE = 25;

}  // namespace

// The division drops the remainder: a stake of 240 caps the prize at 9, so 20 seconds pay 9 rather
// than 40, and 3 seconds pay 6.
int timePrize(int secondsLeft, int stake) {
    return std::min(COINS_PER_SECOND * secondsLeft, stake / STAKES_PER_TIME_PRIZE);
}

bool isPreDaubed(std::string_view powerUp, bool isFirstCard, int position, int number) {
    const int column = position % CARD_COLUMNS;
    const int row = position / CARD_COLUMNS;
    const bool isCorner = (column == 0 || column == CARD_COLUMNS - 1) && (row == 0 || row == CARD_ROWS - 1);
    return (powerUp == "daub_four_corners" && isCorner) || (powerUp == "daub_one_card" && isFirstCard) ||
           (powerUp == "daub_odd_numbers" && number % 2 == 1) || (powerUp == "daub_even_numbers" && number % 2 == 0) ||
           (powerUp == "daub_all_sevens" && number % 10 == 7);
}

}  // namespace pellamor::bingo
