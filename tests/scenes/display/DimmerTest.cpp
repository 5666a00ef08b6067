#include "scenes/display/Dimmer.h"

#include "platform/display/Quad.h"
#include "support/DrawingTest.h"

namespace pellamor {
namespace {

using DimmerTest = DrawingTest;

TEST_F(DimmerTest, AHoleIsOneRoundedRectangleClearRightToItsEdge) {
    place<Quad>(stage, {0, 0}, 100.0F, 100.0F, WHITE);
    auto& dimmer = stage.add<Dimmer>(Size{100, 100}, BLACK);
    dimmer.cutHole({10, 20, 80, 60});
    EXPECT_THAT(dimmer.holes(), testing::ElementsAre(Rect{10, 20, 80, 60}));
    // Clear a pixel inside each side and dark a pixel outside it, with the corners rounded off.
    EXPECT_TRUE(shows({{50, 50, WHITE},
                       {11, 50, WHITE},
                       {8, 50, BLACK},
                       {50, 21, WHITE},
                       {50, 18, BLACK},
                       {88, 50, WHITE},
                       {91, 50, BLACK},
                       {12, 22, BLACK}}));
}

}  // namespace
}  // namespace pellamor
