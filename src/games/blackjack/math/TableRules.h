#pragma once

#include "games/blackjack/math/Scoring.h"

namespace pellamor::blackjack {

/// What the rules need to know of a player's hand.
struct Holding {
    Cards cards = {};
    double totalBet = 0;  ///< insurance included
    double insurance = 0;
    bool split = false;
    bool aceSplit = false;
};

/// A natural need not wait for the dealer when the up card rules out a natural of the dealer's own.
bool isPaidAtOnce(const Cards& cards, const Card& upCard);
/// 3 to 2, but only 1 to 1 after a split.
double naturalPayment(const Holding& hand);

enum class Offer {
    EvenMoney,
    Insurance,
    Skip,    ///< nothing for this hand, but perhaps for the next
    NoMore,  ///< nothing for this hand, and the later ones are not asked
};

Offer offerFor(const Cards& cards, const Card& upCard, bool insuranceRejected);
double insurancePrice(const Holding& hand);

/// Where a hand stands when its turn comes, and after each card.
enum class Standing { NaturalPaid, TwentyOne, DoubleBonus, Bust, SplitAces, Undecided };

Standing standingOf(const Holding& hand, const Card& upCard);
bool canSplit(const Holding& hand, double credits);
bool canDouble(const Holding& hand, double credits);

/// The dealer stands on every 17, soft ones too.
bool dealerMustDraw(const Cards& dealer);

enum class Outcome {
    DoubleBonus,
    InsurancePaid,
    InsuranceLost,  ///< the hand is to be settled again without its insurance
    Natural,
    Win,
    Push,
    Loss,
};

struct Verdict {
    Outcome outcome;
    double payment = 0;  ///< on top of the returned bet
};

/// For a hand that has not bust, once the dealer has finished.
Verdict settle(const Holding& hand, const Cards& dealer);

}  // namespace pellamor::blackjack
