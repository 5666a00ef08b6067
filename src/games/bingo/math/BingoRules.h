#pragma once

#include "games/bingo/math/BingoPattern.h"
#include "games/bingo/math/Progressive.h"

namespace pellamor::bingo {

/// A bingo game's `math` object.
struct BingoRules {
    /// Each of a card's columns draws on this many consecutive numbers.
    static constexpr int CARD_COLUMN_INTERVAL = 18;

    /// Throws, naming the key, when one is missing or a round could fail after its stake has been taken.
    static BingoRules read(const Json& math);

    std::vector<BingoPattern> patterns;
    int minimumOpenCards = 0;
    int totalCards = 0;
    int totalBalls = 0;  ///< dealt, and so in the draw
    int totalBallsBase = 0;
    int totalExtraballs = 0;
    int ballsAvailable = 0;
    int ballsPerCard = 0;
    Progressive progressive;
    int progressivePattern = 0;
    int progressiveMaximumBalls = 0;
    int progressiveCardsEnabled = 0;
    int progressiveMinimumBet = 0;
    int betValue = 0;
    int defaultBet = 0;
    std::vector<int> betsAvailable;
    std::vector<double> extraballCosts;
};

/// The column that the deal takes its number at that place from.
constexpr int dealColumn(int place) {
    return (place + 1) % CARD_CELLS / CARD_ROWS;
}

}  // namespace pellamor::bingo
