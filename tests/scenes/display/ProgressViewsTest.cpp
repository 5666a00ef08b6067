/*
 * Sets the progress of a loading bar and the width of an oblong, and checks the sizes that result.
 */
#include "scenes/display/LoadingView.h"
#include "scenes/display/Oblong.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

using ProgressViewsTest = WidgetTest;

TEST_F(ProgressViewsTest, ALoadingViewStretchesItsBarFromNothing) {
    auto& view = show("gallery").child<LoadingView>("loading_view");
    const DisplayObject& bar = view.child("progress.bar");
    EXPECT_EQ(bar.width(), 0);
    view.setProgress(0.25);
    // A quarter is 72, so the full bar is 288 wide.
    EXPECT_FLOAT_EQ(bar.width(), 72);
    EXPECT_EQ(view.progress(), 0.25);
}

TEST_F(ProgressViewsTest, AnOblongShrinksToACircleAndGrowsAgain) {
    auto& oblong = show("gallery").child<Oblong>("oblong");
    EXPECT_EQ(oblong.color(), 0xe0258fU);
    EXPECT_EQ(oblong.localBounds(), (Rect{0, 0, 200, 40}));
    // The height of 40 is the least width: 30 and 0 both give 40, a circle, while 120 is taken as
    // asked.
    for (const auto& [asked, shown] : {std::pair{30.0F, 40.0F}, {0, 40}, {120, 120}}) {
        oblong.setWidth(asked);
        EXPECT_EQ(oblong.bounds().size(), (Size{shown, 40}));
    }
}

}  // namespace
}  // namespace pellamor
