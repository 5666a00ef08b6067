/*
 * Draws one deck dry to pin which cards a bar holds back, and checks how an amount breaks into
 * chips. The steps on that deck build on each other, so their order matters.
 */
#include "games/blackjack/math/Deck.h"

#include "games/blackjack/math/Chips.h"

#include <gmock/gmock.h>

namespace pellamor::blackjack {
namespace {

TEST(DeckTest, ShoeHoldsThreeBonusKingsOfEachSuit) {
    Deck shoe(true, 6);
    shoe.setup();
    EXPECT_EQ(shoe.cards().size(), 312U);
    EXPECT_EQ(std::ranges::count(shoe.cards(), true, &Card::bonus), 12);
    EXPECT_EQ(std::ranges::count(shoe.cards(), Card{KING, Suit::Hearts, true}), 3);
    // Bonus kings count among the usual 24 (6 decks of 4), so half of the shoe's kings carry the
    // bonus.
    EXPECT_EQ(std::ranges::count(shoe.cards(), KING, &Card::value), 24);
}

TEST(DeckTest, BarredCardsStayUntilNothingElseIsLeftWhichIsAnError) {
    UniformRandom random(1);
    Deck deck(true, 1);
    deck.setup();
    // With 4 aces and 4 bonus kings barred, 44 of the 52 cards can be drawn, and the next draw has
    // to throw.
    for (int draw = 0; draw < 44; ++draw) {
        const Card card = deck.getRandomCard(random, false, {ACE});
        EXPECT_TRUE(!card.bonus && card.value != ACE) << card.name();
    }
    EXPECT_THROW(deck.getRandomCard(random, false, {ACE}), std::runtime_error);
    EXPECT_TRUE(deck.getRandomCard(random, true, {ACE}).bonus);

    deck.reset();
    EXPECT_EQ(deck.cards().size(), 52U);
    deck.destroy();
    EXPECT_THROW(deck.getRandomCard(random, true), std::runtime_error);
}

TEST(ChipsTest, AmountsAreLaidOutLargestFirst) {
    // 40 takes the same chip twice, while 0.5 is too small for any chip.
    const std::pair<double, std::vector<double>> cases[] = {
        {675, {500, 100, 50, 20, 5}}, {35, {20, 10, 5}}, {22.5, {20, 2.5}}, {40, {20, 20}}, {0.5, {}}};
    for (const auto& [amount, values] : cases) {
        std::vector<double> laid;
        std::ranges::transform(chipsFor(amount), std::back_inserter(laid), &Denomination::value);
        EXPECT_EQ(laid, values) << amount;
    }
}

}  // namespace

}  // namespace pellamor::blackjack
