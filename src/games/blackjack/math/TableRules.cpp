/*
 * Decides what a blackjack hand may do and what it is paid, from the cards, bets and credits
 * passed in, without keeping any state. standingOf classifies a hand during play, canSplit and
 * canDouble limit its moves, and settle compares it with the finished dealer. In each chain of
 * tests the order matters, because one hand can meet several conditions.
 */
#include "games/blackjack/math/TableRules.h"

namespace pellamor::blackjack {
namespace {

constexpr double NATURAL_ODDS = 1.5;
constexpr double DOUBLE_BONUS_ODDS = 4;
constexpr double INSURED_BET_ODDS = 2;
constexpr int DEALER_STANDS_ON = 17;
constexpr int LOWEST_DOUBLE = 9;
constexpr int HIGHEST_DOUBLE = 11;

bool countsTen(const Card& card) {
    return pointsOf(card) == 10;
}

bool canMatchBet(const Holding& hand, double credits) {
    // Splitting and doubling both need credits for a second bet as large as the first. A hand that
    // is already split gets neither, and a double bonus is left alone although its two kings are a
    // pair.
    return !hand.split && !isDoubleBonus(hand.cards) && credits >= hand.totalBet;
}

/// The fewer cards win.
Verdict settleBothOn21(const Holding& hand, const Cards& dealer) {
    if (hand.cards.size() < dealer.size()) {
        return {Outcome::Win, naturalPayment(hand)};
    }
    return {hand.cards.size() == dealer.size() ? Outcome::Push : Outcome::Loss};
}

}  // namespace

bool isPaidAtOnce(const Cards& cards, const Card& upCard) {
    return isNatural(cards) && upCard.value != ACE && !countsTen(upCard);
}

double naturalPayment(const Holding& hand) {
    return hand.split ? hand.totalBet : NATURAL_ODDS * hand.totalBet;
}

Offer offerFor(const Cards& cards, const Card& upCard, bool insuranceRejected) {
    // Tested before the up card, so that a double bonus passes over just this hand and the later
    // ones are still asked.
    if (isDoubleBonus(cards)) {
        return Offer::Skip;
    }
    if (upCard.value != ACE) {
        return Offer::NoMore;
    }
    if (isNatural(cards)) {
        return Offer::EvenMoney;
    }
    // An earlier refusal stops insurance but not even money, which has been decided above.
    return insuranceRejected ? Offer::NoMore : Offer::Insurance;
}

double insurancePrice(const Holding& hand) {
    return hand.totalBet / 2;
}

Standing standingOf(const Holding& hand, const Card& upCard) {
    const int total = scoreOf(hand.cards).total;
    if (total == BLACKJACK) {
        return isPaidAtOnce(hand.cards, upCard) ? Standing::NaturalPaid : Standing::TwentyOne;
    }
    // Two kings total 20, so the test for 21 above cannot catch them, and without this one they
    // would come out as Undecided.
    if (isDoubleBonus(hand.cards)) {
        return Standing::DoubleBonus;
    }
    if (total > BLACKJACK) {
        return Standing::Bust;
    }
    return hand.aceSplit ? Standing::SplitAces : Standing::Undecided;
}

bool canSplit(const Holding& hand, double credits) {
    return canMatchBet(hand, credits) && isPair(hand.cards);
}

bool canDouble(const Holding& hand, double credits) {
    const int total = scoreOf(hand.cards).total;
    return canMatchBet(hand, credits) && total >= LOWEST_DOUBLE && total <= HIGHEST_DOUBLE;
}

bool dealerMustDraw(const Cards& dealer) {
    return scoreOf(dealer).total < DEALER_STANDS_ON;
}

Verdict settle(const Holding& hand, const Cards& dealer) {
    if (isDoubleBonus(hand.cards)) {
        return {Outcome::DoubleBonus, DOUBLE_BONUS_ODDS * hand.totalBet};
    }
    if (hand.insurance > 0) {
        // Insurance is offered against an ace, so a ten-point second card gives the dealer 21 in
        // two cards and decides the matter by itself.
        return countsTen(dealer.at(1))
                   ? Verdict{Outcome::InsurancePaid, INSURED_BET_ODDS * (hand.totalBet - hand.insurance)}
                   : Verdict{Outcome::InsuranceLost};
    }
    const int total = scoreOf(hand.cards).total;
    const int dealerTotal = scoreOf(dealer).total;
    // Must come before the natural below: a natural against a dealer's natural is a push, and a
    // three-card 21 against it loses.
    if (total == BLACKJACK && dealerTotal == BLACKJACK) {
        return settleBothOn21(hand, dealer);
    }
    if (isNatural(hand.cards)) {
        return {Outcome::Natural, naturalPayment(hand)};
    }
    // A hand of 22 would beat a dealer's 20 here, which is why bust hands must be kept out.
    if (dealerTotal > BLACKJACK || total > dealerTotal) {
        return {Outcome::Win, hand.totalBet};
    }
    return {total == dealerTotal ? Outcome::Push : Outcome::Loss};
}

}  // namespace pellamor::blackjack
