#include "scenes/display/Dimmer.h"

#include "platform/display/Quad.h"
#include "support/DrawingTest.h"

namespace pellamor {
namespace {

using DimmerTest = DrawingTest;

TEST_F(DimmerTest, AHoleFadesInFromItsEdgeRatherThanCuttingAcrossWhatLiesUnder) {
    place<Quad>(stage, {0, 0}, 100.0F, 100.0F, WHITE);
    auto& dimmer = stage.add<Dimmer>(Size{100, 100}, BLACK);
    dimmer.cutHole({10, 20, 80, 60});
    EXPECT_TRUE(shows({{50, 50, WHITE}, {5, 50, BLACK}, {50, 10, BLACK}}));

    // Halfway into the fade: neither the sheet nor the clear.
    const Color middle = window.capture().pixel(50, 24) & WHITE;
    EXPECT_GT(middle & 0xff, 0x30U);
    EXPECT_LT(middle & 0xff, 0xd0U);
}

}  // namespace
}  // namespace pellamor
