/*
 * Checks the seeded generator against fixed sequences and the shuffle against fixed and random
 * coins. Seeds are constant throughout, so a failure repeats on every run.
 */
#include "core/utils/RandomSort.h"
#include "core/utils/SeededRand.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

// The expected draws come from a separate model of the arithmetic, in exact integers and doubles.
TEST(SeededRandTest, KeepsItsOwnSequenceAcrossRegenerations) {
    const std::map<std::uint32_t, std::array<std::uint32_t, 4>> cases{
        {0U, {514703425, 1836002879, 2031310656, 1490145962}},
        {5489U, {20535309, 1066823646, 2005977822, 441338669}},
        {2147483649U, {1908708, 1675970947, 472292044, 157930379}},
        {4294967295U, {1118447807, 1298867774, 622116798, 1490145962}},
    };
    for (const auto& [seed, expected] : cases) {
        SeededRand random(seed);
        std::vector<std::uint32_t> draws(2000);
        std::ranges::generate(draws, [&] { return random.int32(); });
        // The samples come from the start, around index 624 and the end, so a generator that
        // starts correctly but drifts later still fails.
        EXPECT_EQ((std::array{draws[0], draws[623], draws[624], draws[1999]}), expected) << seed;
        // Draws stay below 2^31, so next(), which divides a draw by 2^31, lies from 0 up to but
        // not including 1.
        EXPECT_LT(std::ranges::max(draws), 1U << 31);
        EXPECT_EQ(SeededRand(seed).next(), draws[0] / 2147483648.0);
    }
}

TEST(SeededRandTest, RangeIncludesBothEndsAndSurvivesARefusedOne) {
    SeededRand random(7);
    // Before a range is set the only result is 0.
    EXPECT_EQ(random.ranged(), 0);
    random.setRange(3, 5);
    // The ends must differ. The refused call has to leave 3 to 5 in force, as the draws below
    // show.
    EXPECT_THROW(random.setRange(5, 5), std::invalid_argument);
    std::set<std::uint32_t> seen;
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(random.ranged());
    }
    EXPECT_THAT(seen, testing::ElementsAre(3, 4, 5));
}

TEST(RandomSortTest, FollowsTheCoinAndKeepsEveryElement) {
    std::vector<std::string> words{"a", "b", "c", "d", "e"};
    // A coin that is always true keeps the order, and one that is always false reverses it.
    randomSort(words, [] { return true; });
    EXPECT_THAT(words, testing::ElementsAre("a", "b", "c", "d", "e"));
    randomSort(words, [] { return false; });
    EXPECT_THAT(words, testing::ElementsAre("e", "d", "c", "b", "a"));

    UniformRandom random(1);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 1000; ++round) {
        std::vector<int> list{1, 2, 3, 4};
        randomSort(list, random);
        ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));
        orders.insert(list);
    }
    // Four elements have 4! = 24 orders, and a thousand rounds must reach each of them.
    EXPECT_EQ(orders.size(), 24);
}

}  // namespace
}  // namespace pellamor
