#include "sim/Tally.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace pellamor::sim {
namespace {

TEST(TallyTest, GivesEachFigureWithItsStandardError) {
    // Of 400 rounds at a stake of 10, every other one wins 20: a return of 1, each round 10 from it either way.
    Tally tally;
    for (int round = 0; round < 400; ++round) {
        const bool wins = round % 2 == 0;
        tally.addRound(10, wins ? 20 : 0,
                       wins ? std::map<std::string, int>{{"bonus", 1}} : std::map<std::string, int>{});
    }
    const auto report = nlohmann::json::parse(tally.report());
    const double error = std::sqrt(0.25 * 400 / 399 / 400);

    EXPECT_DOUBLE_EQ(report["return"], 1);
    EXPECT_NEAR(report["errors"]["return"], 2 * error, 1e-9);
    EXPECT_DOUBLE_EQ(report["hit_rate"], 0.5);
    EXPECT_NEAR(report["errors"]["hit_rate"], error, 1e-9);
    EXPECT_DOUBLE_EQ(report["features"]["bonus"], 0.5);
    EXPECT_NEAR(report["errors"]["features"]["bonus"], error, 1e-9);
}

TEST(TallyTest, TakesTheSpreadOfTheStakesIntoTheErrorOfAReturn) {
    // Each round gives back exactly what it staked, however much that was: the return is certain.
    Estimate exact;
    Estimate spread;
    for (int round = 1; round <= 100; ++round) {
        exact.add(round * 3, round * 3);
        spread.add(round % 2 == 0 ? 2 * round : 0, round);
    }
    EXPECT_DOUBLE_EQ(exact.value(), 1);
    EXPECT_NEAR(exact.error(), 0, 1e-12);
    EXPECT_NEAR(spread.value(), 2550.0 * 2 / 5050, 1e-12);
    EXPECT_GT(spread.error(), 0.05);
}

}  // namespace
}  // namespace pellamor::sim
