#include "platform/storage/Files.h"
#include "sim/SlotSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pellamor::slot {
namespace {

constexpr int ROUNDS = 40'000;
/// So few rounds stray this far from the true return: about three standard deviations. `pellamor-sim` gives the figure.
constexpr double RETURN_TOLERANCE = 0.05;
constexpr double SPINS_TOLERANCE = 0.12;

TEST(ShippedSlotsTest, ReturnAndPaceAreWhatTheyWereTunedTo) {
    int slots = 0;
    for (const auto& library : std::filesystem::directory_iterator("content")) {
        const Json rules = json::parse(readFile(library.path() / "math.json").value_or("{}"));
        if (!rules.contains("slotType")) {
            continue;
        }
        SCOPED_TRACE(library.path().string());
        ++slots;
        const sim::Tally tally = sim::simulateSlot(rules, ROUNDS, 1);

        const double payback = static_cast<double>(tally.won) / static_cast<double>(tally.staked);
        EXPECT_GE(payback, 0.92 - RETURN_TOLERANCE);
        EXPECT_LE(payback, 0.97 + RETURN_TOLERANCE);
        EXPECT_GE(tally.hits, ROUNDS / 4);

        double features = 0;
        for (const auto& [name, count] : tally.features) {
            features += static_cast<double>(count);
        }
        EXPECT_GE(ROUNDS / features, 40 * (1 - SPINS_TOLERANCE));
        EXPECT_LE(ROUNDS / features, 80 * (1 + SPINS_TOLERANCE));
    }
    EXPECT_GT(slots, 0);
}

}  // namespace
}  // namespace pellamor::slot
