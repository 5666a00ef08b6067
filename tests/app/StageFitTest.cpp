/*
 * Feeds screen and window sizes to the two stage-fitting functions and compares the whole
 * resulting extent, so both the scaling and its rounding are pinned.
 */
#include "app/StageFit.h"

#include <gtest/gtest.h>

namespace pellamor {
namespace {

using Cases = std::vector<std::pair<Extent, Extent>>;

TEST(StageFitTest, AMobileStageFollowsTheAspectBetweenItsLimits) {
    const Cases cases{{{1920, 1080}, {1264, 711}}, {{2048, 1536}, {1200, 900}}, {{1280, 800}, {1238, 774}},
                      {{2732, 2048}, {1199, 899}}, {{2340, 1080}, {1540, 711}}, {{600, 1200}, {450, 900}}};
    // 2340x1080 would need a height below 711, so it gets 711 and a width of 711 * 2340 / 1080 =
    // 1540.5, cut to 1540.
    for (const auto& [screen, stage] : cases) {
        EXPECT_EQ(mobileStage(screen, bestFitHeight(screen, 711, 900)), stage) << screen.width;
    }
}

TEST(StageFitTest, InABrowserTheWidthGoesBeforeTheHeight) {
    // 1600x900 is widened to 1720, which gives a height of 967.5, cut to 967.
    const Cases cases{{{1600, 900}, {1720, 967}}, {{1920, 800}, {2400, 1000}}, {{1920, 1080}, {1920, 1080}}};
    for (const auto& [window, stage] : cases) {
        EXPECT_EQ(plugInStage(window), stage) << window.width;
    }
}

}  // namespace
}  // namespace pellamor
