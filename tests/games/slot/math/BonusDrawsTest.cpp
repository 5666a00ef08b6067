/*
 * Draws each kind of bonus round and checks that its picks agree with its prize. Scripted draws
 * give exact expected values, while the last test checks relations that must hold for whatever a
 * uniform source draws. Options are multiples of the stake in most kinds, and configOf fills in
 * what a kind needs.
 */
#include "games/slot/math/BonusDraws.h"

#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace pellamor::slot {
namespace {

using testing::ElementsAre;

BonusConfig configOf(std::vector<double> options, std::vector<int> weights, BonusSettings settings = {}) {
    return {
        .multipliers = std::move(options), .probabilities = std::move(weights), .baseValue = 2, .additional = settings};
}

/// Its tosses leave a sorted list as it was, and its index draws take the first item.
ScriptedRandom inOrder() {
    return ScriptedRandom();
}

TEST(BonusDrawsTest, PicksAreTakenFromTheWeightedPool) {
    auto random = inOrder();
    // The weights make the pool 10, 10, 0, 20. Two picks of 10 * 20 are collected before the 0
    // ends the round.
    const BonusResult collect = generatePickAndCollectBonus(configOf({10, 0, 20}, {2, 1, 1}), 20, random);
    EXPECT_THAT(collect.values, ElementsAre(200, 200));
    EXPECT_EQ(collect.prize, 400);
    // This pool has no 0 to end on, and the round pays nothing.
    EXPECT_EQ(generatePickAndCollectBonus(configOf({10}, {2}), 20, random).prize, 0);

    EXPECT_THAT(generatePickBonus(configOf({1, 2, 3}, {1, 1, 1}), 10, random).values, ElementsAre(10, 20));
    EXPECT_EQ(generatePickBonus(configOf({0, 1, 2, 3}, {1, 1, 1, 1}, {.maximumPicks = 2}), 10, random).prize, 30);

    // Index 7 of 8 is the last field, the single 5 after four 1s and three 2s.
    random.pick(7, 8);
    const BonusResult wheel = generateWheelBonus(configOf({1, 2, 5}, {4, 3, 1}), 10, random);
    EXPECT_THAT(wheel.values, ElementsAre(20, 20, 20, 20, 40, 40, 40, 100));
    EXPECT_EQ(wheel.prize, 100);
}

TEST(BonusDrawsTest, AFixedPrizeIsCutOnlyBelowAFullStake) {
    // Options 250 and 50; the first index draw takes 250, the next 50.
    struct Case {
        int stake;
        int prize;
    };
    // At the full stake of 25 the prize is 250, and a stake of 500 does not raise it. Below that
    // it shrinks in proportion: 250 * 10 / 25 = 100 and 250 * 1 / 25 = 10.
    for (const auto [stake, prize] : {Case{25, 250}, Case{500, 250}, Case{10, 100}, Case{1, 10}}) {
        SCOPED_TRACE(stake);
        auto random = inOrder();
        EXPECT_EQ(generateRandomBonus(configOf({250, 50}, {1, 1}), stake, 25, random).prize, prize);
    }
    auto random = inOrder();
    random.pick(1, 2);
    // The second option at stake 3: 50 * 3 / 25 = 6.
    EXPECT_EQ(generateRandomBonus(configOf({250, 50}, {1, 1}), 3, 25, random).prize, 6);
}

TEST(BonusDrawsTest, MultipliersApplyOnlyWhenEnoughOfTheirItemsWerePicked) {
    auto random = inOrder();
    const BonusSettings hollisk{.fails = 2, .multiplierCount = 2, .multiplier = 2};
    EXPECT_EQ(generatePickDoHollisk(configOf({1, 2, 3, 4, 9}, {3, 0, 3, 0, 1}, hollisk), 10, random).prize, 200);
    // One item that counts towards the multiplier is too few for a multiplierCount of 2, so 10 +
    // 20 stays 30.
    const BonusResult ranOut = generatePickDoHollisk(configOf({1, 2}, {3, 0}, hollisk), 10, random);
    EXPECT_THAT(ranOut.prizesArray, ElementsAre(10, 20, 0));
    EXPECT_EQ(ranOut.prize, 30);

    const BonusSettings pots{.multiplier = 2, .matches = 2, .pickType = {{1, 5}}, .valueType = {{0, 0}, {5, 1}}};
    // The picks 0, 5, 0, 5 complete the pair of type 0 before the pair of type 1, which doubles 5
    // * 10 to 100.
    const BonusResult doubled = generatePickDoVellMoor(configOf({0, 5, 0, 5}, {}, pots), 10, random);
    EXPECT_THAT(doubled.picksArray, ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(doubled.prize, 100);
    EXPECT_EQ(doubled.pickType.at(1), 50);
    // Here the pair of 5s is complete while type 0 has been picked once, so 50 is not doubled.
    EXPECT_EQ(generatePickDoVellMoor(configOf({0, 5, 5, 0}, {}, pots), 10, random).prize, 50);
}

TEST(BonusDrawsTest, WhateverIsDrawnThePicksLeadToThePrize) {
    UniformRandom random(1);
    for (int round = 0; round < 200; ++round) {
        const BonusResult ladder =
            generatePickXFailsBonus(configOf({1, 2, 4}, {1, 1, 1}, {.maxFails = {1, 2, 3}}), 10, random);
        EXPECT_EQ(ladder.values.back(), 0);
        EXPECT_EQ(std::ranges::count(ladder.values, 0), ladder.fails);
        // No step up pays 5; one, two or three steps pay 10, 20 or 40, which are the options 1, 2
        // and 4 at stake 10.
        EXPECT_EQ(ladder.prize, 5 << std::ranges::count(ladder.values, 1));
        EXPECT_THAT(ladder.possibleFails, testing::Not(testing::Contains(ladder.fails)));

        const BonusResult match =
            generatePickAndMatchBonus(configOf({1, 2, 3}, {1, 1, 1}, {.matchValue = 3}), 10, random);
        EXPECT_EQ(match.values.back(), match.prize);
        for (const double option : match.options) {
            // Just the option that won may occur three times, the matchValue; the round ends on
            // its third.
            EXPECT_EQ(std::ranges::count(match.values, option) == 3, option == match.prize);
        }

        const BonusResult pair = generatePickWithMultiplierBonus(configOf({1, 2, 3}, {}), random);
        EXPECT_EQ(pair.values.back(), pair.prize);
        // The values run up to the multiplier at its index, followed by the prize: index 0 leaves
        // two values.
        EXPECT_EQ(pair.multiplierIndex + 2, std::ssize(pair.values));

        BonusResult reel = generatePickFromReelBonus(
            configOf({1, 2, 3}, {9, 1, 1}, {.maximumPicks = 1, .totalPickOptions = 3}), 10, {}, random);
        // The prize is missing from the values left over. With it put back, each option stands
        // there once, despite the weight of 9.
        reel.values.push_back(reel.prize);
        EXPECT_THAT(reel.values, testing::UnorderedElementsAre(10, 20, 30));
    }
}

}  // namespace
}  // namespace pellamor::slot
