/*
 * Pins the table's rules as functions of cards and stakes: scoring, settlement, the offers before
 * play and the moves open to a hand. The helpers build a holding from a rank string, and tables of
 * cases run it through the rules. A payment is the gain on top of the bet, so a push and a loss
 * both read 0 and only the outcome tells them apart.
 */
#include "games/blackjack/math/TableRules.h"

#include "games/blackjack/CardText.h"

#include <gtest/gtest.h>

namespace pellamor::blackjack {
namespace {

Holding hand(const std::string& ranks) {
    return {.cards = cardsOf(ranks), .totalBet = 100};
}

// The first rank decides whether this counts as a split of aces, so an ace has to be listed first.
Holding splitHand(const std::string& ranks) {
    return {.cards = cardsOf(ranks), .totalBet = 100, .split = true, .aceSplit = ranks.starts_with('A')};
}

// The total bet of 150 already includes the 50 of insurance.
Holding insured(const std::string& ranks) {
    return {.cards = cardsOf(ranks), .totalBet = 150, .insurance = 50};
}

Card card(const std::string& rank) {
    return cardsOf(rank).front();
}

TEST(TableRulesTest, OneAceCountsElevenWhileThatFitsAndTheDealerStandsOnAny17) {
    // A A A 8 counts 11 + 1 + 1 + 8 = 21 and stays soft, whereas the ten in A 6 T forces the ace
    // down to 1 for a hard 17.
    const std::tuple<const char*, int, bool, bool> cases[] = {
        {"A 6", 17, true, false},    {"A 6 T", 17, false, false},  {"A K", 21, true, false},
        {"A A", 12, true, true},     {"Q 6", 16, false, true},     {"A 5", 16, true, true},
        {"K Q 2", 22, false, false}, {"A A A 8", 21, true, false},
    };
    for (const auto& [ranks, total, soft, draws] : cases) {
        SCOPED_TRACE(ranks);
        EXPECT_EQ(scoreOf(cardsOf(ranks)).total, total);
        EXPECT_EQ(scoreOf(cardsOf(ranks)).soft, soft);
        EXPECT_EQ(dealerMustDraw(cardsOf(ranks)), draws);
    }
}

TEST(TableRulesTest, Settlement) {
    // A tied 21 goes to the hand with fewer cards: 7 7 7 beats T 2 3 6 and earns 3 to 2, or even
    // money after a split. B B is paid even against a natural, but a third card ends that
    // privilege.
    const std::tuple<Holding, const char*, Outcome, double> cases[] = {
        {hand("T 9"), "T 8", Outcome::Win, 100},
        {hand("T 2"), "T 6 K", Outcome::Win, 100},
        {hand("7 7 7"), "T T", Outcome::Win, 100},
        {hand("T 8"), "9 9", Outcome::Push, 0},
        {hand("T B"), "T A", Outcome::Loss, 0},
        {hand("A K"), "T 6 K", Outcome::Natural, 150},
        {splitHand("A K"), "T 9", Outcome::Natural, 100},
        {hand("A K"), "T A", Outcome::Push, 0},
        {hand("7 7 7"), "T A", Outcome::Loss, 0},
        {hand("A K"), "T 5 6", Outcome::Win, 150},
        {hand("7 7 7"), "T 2 3 6", Outcome::Win, 150},
        {splitHand("7 7 7"), "T 2 3 6", Outcome::Win, 100},
        {hand("B B"), "A K", Outcome::DoubleBonus, 400},
        {hand("B B A"), "A K", Outcome::Loss, 0},
        {insured("T 6"), "A K", Outcome::InsurancePaid, 200},
        {insured("T T"), "A 5 5", Outcome::InsuranceLost, 0},
    };
    for (int row = 0; const auto& [holding, dealer, outcome, payment] : cases) {
        SCOPED_TRACE(row++);
        const Verdict verdict = settle(holding, cardsOf(dealer));
        EXPECT_EQ(verdict.outcome, outcome);
        EXPECT_EQ(verdict.payment, payment);
    }
}

// B B is skipped, as it is paid even against a dealer's natural and has nothing to insure. The
// flag withholds insurance from T 5 but leaves even money open to a natural.
TEST(TableRulesTest, OffersAreOnlyMadeAgainstAnAce) {
    EXPECT_EQ(offerFor(cardsOf("T 5"), card("A"), false), Offer::Insurance);
    EXPECT_EQ(offerFor(cardsOf("T 5"), card("A"), true), Offer::NoMore);
    EXPECT_EQ(offerFor(cardsOf("T A"), card("A"), true), Offer::EvenMoney);
    EXPECT_EQ(offerFor(cardsOf("T A"), card("K"), false), Offer::NoMore);
    EXPECT_EQ(offerFor(cardsOf("B B"), card("A"), false), Offer::Skip);
}

TEST(TableRulesTest, WhatAHandMayDo) {
    // A 6 cannot grow into a natural, so the player's is paid at once. Against the queen below it
    // has to wait.
    EXPECT_EQ(standingOf(splitHand("A K"), card("6")), Standing::NaturalPaid);
    EXPECT_EQ(standingOf(hand("A K"), card("Q")), Standing::TwentyOne);
    EXPECT_EQ(standingOf(hand("7 7 7"), card("6")), Standing::TwentyOne);
    EXPECT_EQ(standingOf(splitHand("A 5"), card("6")), Standing::SplitAces);
    EXPECT_EQ(standingOf(splitHand("8 5"), card("6")), Standing::Undecided);

    // Splitting goes by value, so T K qualifies, and needs credits for a second bet: 99 is one
    // short. Doubling takes totals from 9 to 11, even on three cards, but not on a split hand.
    const std::tuple<Holding, double, bool, bool> cases[] = {
        {hand("T K"), 100, true, false},    {hand("9 T"), 100, false, false}, {hand("5 5"), 100, true, true},
        {hand("5 5"), 99, false, false},    {hand("B B"), 100, false, false}, {splitHand("5 5"), 100, false, false},
        {hand("2 3 4"), 100, false, true},  {hand("5 6"), 100, false, true},  {hand("5 7"), 100, false, false},
        {hand("2 2 4"), 100, false, false},
    };
    for (int row = 0; const auto& [holding, credits, splits, doubles] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(canSplit(holding, credits), splits);
        EXPECT_EQ(canDouble(holding, credits), doubles);
    }
}

}  // namespace

}  // namespace pellamor::blackjack
