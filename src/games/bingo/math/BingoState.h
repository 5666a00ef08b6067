#pragma once

#include "games/bingo/math/Marking.h"
#include "games/bingo/math/bonus/BonusRound.h"

#include <optional>

namespace pellamor::bingo {

/// A pattern that a card has won, or is one short of.
struct BingoCardPrize {
    int pattern = 0;
    int prize = 0;
    bool wasAlmost = false;  ///< this very ball completed it: the moment to present it
    int notches = 0;
};

/// One card after a ball. A card that is switched off stays empty.
struct BingoCardState {
    /// The sums over `prizes`.
    int won() const;
    int notches() const;
    int prizeValue() const { return won(); }

    int cardIndex = 0;
    Marking marking = 0;
    std::vector<BingoCardPrize> prizes;
    std::vector<BingoCardPrize> prizesAlmost;
    std::optional<BonusRound> bonus;  ///< only at the ball that won it
};

/// The round as it stands after a ball.
struct BingoState {
    int notches() const;
    int prizeValue() const;

    int index = 0;  ///< extra balls count on from the base game
    int ball = 0;
    int prize = 0;  ///< the round's running total
    std::vector<BingoCardState> cards;
    double progressivePrize = 0;
    bool wonProgressive = false;
    bool isBaseGame = false;
    bool isLastState = false;  ///< the base game's last ball, and every extra ball
    int extraBallIndex = 0;
    int mdPrize = 0;  ///< what a manual daub earned; the round maths leaves it at 0
};

}  // namespace pellamor::bingo
