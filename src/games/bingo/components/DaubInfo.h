#pragma once

namespace pellamor::bingo {

/// One daub of a card's cell.
struct DaubInfo {
    int card = 0;
    int position = 0;  ///< the cell, in reading order
    int value = 0;     ///< the number in that cell
    int col = 0;
    int row = 0;
    int x = 0;  ///< the cell's place on its card plus the card's own
    int y = 0;
    int timeLeft = 0;  ///< whole seconds; the manual-daub screen fills it in
};

}  // namespace pellamor::bingo
