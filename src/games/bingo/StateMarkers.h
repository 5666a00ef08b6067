#pragma once

#include <vector>

namespace pellamor::bingo {

class BingoPattern;
class Card;
class PatternManager;
struct BingoState;

/// Marks a state on cleared cards and on the paytable: what is drawn, what is won, and what one more ball would win.
void drawStateMarkers(const BingoState& state, const std::vector<BingoPattern>& patterns,
                      const std::vector<Card*>& cards, PatternManager& paytable);

}  // namespace pellamor::bingo
