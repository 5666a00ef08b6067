/*
 * Draws a whole showcase scene after two steps and keeps the picture as a PNG to look at. It then
 * checks that more than 300 pixels in each cell differ from the top left pixel, and that a renewed
 * graphics context gives the very same picture.
 */
#include "support/Showcase.h"

#include "platform/shell/Surface.h"

#include <fstream>

namespace pellamor {
namespace {

using ShowcaseTest = DrawingTest;

TEST_F(ShowcaseTest, EveryFeatureShowsAndThePictureIsKeptToLookAt) {
    useScreen(Showcase::WIDTH, Showcase::HEIGHT);
    const Showcase& showcase = stage.add<Showcase>();
    runFor(2);
    const Bitmap picture = window.capture();
    std::filesystem::create_directories("build/screens");
    std::ofstream("build/screens/platform.png", std::ios::binary) << picture.encodePng();

    for (const Rect& cell : showcase.cells()) {
        int drawn = 0;
        for (auto y = static_cast<int>(cell.y); y < cell.bottom(); ++y) {
            for (auto x = static_cast<int>(cell.x); x < cell.right(); ++x) {
                // The corner pixel stands for the background, so nothing may be drawn over it.
                drawn += picture.pixel(x, y) != picture.pixel(0, 0);
            }
        }
        EXPECT_GT(drawn, 300) << "in the cell at " << cell.x << ", " << cell.y;
    }

    window.surface().renewContext();
    EXPECT_TRUE(window.capture().pixels == picture.pixels);
}

}  // namespace
}  // namespace pellamor
