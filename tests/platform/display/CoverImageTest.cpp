#include "platform/display/CoverImage.h"

#include "support/DrawingTest.h"

namespace pellamor {
namespace {

using CoverImageTest = DrawingTest;

TEST_F(CoverImageTest, GrowsAboutItsCentreUntilItReachesBothSidesOfTheStage) {
    // Half as wide as the stage, in a container that moved it to the right.
    auto& holder = place<Sprite>(stage, {10, 0});
    auto& picture = place<CoverImage>(holder, {15, 25}, Texture::fromBitmap(solidBitmap(10, 10, 0xffffffff)));
    picture.setWidth(50);
    picture.setHeight(50);
    EXPECT_TRUE(shows({{1, 50, WHITE}, {98, 50, WHITE}, {50, 3, WHITE}, {50, 97, WHITE}}));
    EXPECT_EQ(picture.bounds(), (Rect{15, 25, 50, 50})) << "only its drawing grows";

    // One that reaches across already keeps its size.
    picture.setWidth(120);
    picture.setX(-30);
    EXPECT_TRUE(shows({{50, 20, BLACK}, {50, 30, WHITE}}));
}

}  // namespace
}  // namespace pellamor
