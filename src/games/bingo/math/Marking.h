#pragma once

namespace pellamor::bingo {

/// A set of a card's cells. Cells are counted in reading order, and the first is the highest of the 15 bits.
using Marking = int;

inline constexpr int CARD_ROWS = 3;
inline constexpr int CARD_COLUMNS = 5;
inline constexpr int CARD_CELLS = CARD_ROWS * CARD_COLUMNS;
inline constexpr int MAX_CARDS = 4;

constexpr Marking cellBit(int position) {
    return 1 << (CARD_CELLS - 1 - position);
}

constexpr bool hasCell(Marking marking, int position) {
    return (marking & cellBit(position)) != 0;
}

}  // namespace pellamor::bingo
