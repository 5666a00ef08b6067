/*
 * Draws one marker on each cell that is drawn or would complete a pattern, and gathers the same
 * findings for the paytable. Each card's prizes are first merged into one mask, which then tells a
 * winning cell from one that is merely drawn. Unmarked cells are looked up among the card's near
 * prizes instead.
 */
#include "games/bingo/StateMarkers.h"

#include "core/utils/Utils.h"
#include "games/bingo/components/Card.h"
#include "games/bingo/components/PatternManager.h"
#include "games/bingo/math/BingoPattern.h"
#include "games/bingo/math/BingoState.h"

namespace pellamor::bingo {
namespace {

using Patterns = std::vector<BingoPattern>;

/// Shows what an unmarked cell would complete, if anything.
void drawMissingCell(int cell, const BingoCardState& state, const Patterns& patterns, Card& card,
                     PatternManager& paytable) {
    // One cell can complete several patterns at once, so their prizes add up: 10 and 25 show as
    // "35".
    std::int64_t coins = 0;
    bool isBonus = false;
    bool isPexmill = false;
    for (const BingoCardPrize& near : state.prizesAlmost) {
        const BingoPattern& pattern = patterns.at(near.pattern);
        if (hasCell(pattern.bitmask(), cell)) {
            coins += near.prize;
            isBonus = isBonus || toLowerCase(pattern.name()).find("bonus") != std::string::npos;
            isPexmill = isPexmill || pattern.pexmill();
            paytable.setPatternAlmost(pattern, cell);
        }
    }
    if (isPexmill || isBonus || coins > 0) {
        // There is room for one label, so Pexmill goes before a bonus, and a bonus before the sum
        // of coins.
        card.drawMarkerAt(cell, Card::MARKER_ALMOST, isPexmill ? "Pexmill" : isBonus ? "Bonus" : std::to_string(coins));
    }
}

}  // namespace

void drawStateMarkers(const BingoState& state, const Patterns& patterns, const std::vector<Card*>& cards,
                      PatternManager& paytable) {
    // Has to come before the loop, in which `drawMissingCell` adds the near patterns of all the
    // cards.
    paytable.clearPatternsAlmost();
    std::vector<const BingoPattern*> hits;
    for (std::size_t index = 0; index < state.cards.size(); ++index) {
        const BingoCardState& cardState = state.cards[index];
        Card& card = *cards.at(index);
        Marking won = 0;
        for (const BingoCardPrize& prize : cardState.prizes) {
            // `emplace_back` returns the new element, so this line both lists the pattern for the
            // paytable and adds its cells to the card's mask.
            won |= hits.emplace_back(&patterns.at(prize.pattern))->bitmask();
        }
        for (int cell = 0; cell < CARD_CELLS; ++cell) {
            if (hasCell(cardState.marking, cell)) {
                card.drawMarkerAt(cell, hasCell(won, cell) ? Card::MARKER_PRIZE : Card::MARKER_DRAW);
            } else {
                drawMissingCell(cell, cardState, patterns, card, paytable);
            }
        }
    }
    paytable.setPatternsHits(hits);
    paytable.redraw();
}

}  // namespace pellamor::bingo
