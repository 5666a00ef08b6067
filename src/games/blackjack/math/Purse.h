#pragma once

namespace pellamor::blackjack {

/// The money of a round, apart from the balance.
struct Purse {
    double stake = 0;          ///< what lies on the spots
    double lastStake = 0;      ///< of the last deal, until a new bet begins
    double winning = 0;        ///< the bets and payments of the paid hands
    double bonusGamble = 0;    ///< at play in a side game
    int creditsCollected = 0;  ///< taken out of a side game

    /// What the end of the round credits.
    double won() const { return winning + creditsCollected; }
};

}  // namespace pellamor::blackjack
