/*
 * Changes the page count and the current page, then reads where the dots and the highlight come to
 * rest.
 */
#include "scenes/display/PageIndicator.h"

#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using PageIndicatorTest = WidgetTest;

TEST_F(PageIndicatorTest, KeepsItsDotsCentredAndInPageOrderUnderTheHighlight) {
    auto& indicator = show("gallery").child<PageIndicator>("page_indicator");  // dots 16 wide and 14 apart
    const auto settledPlaces = [&] {
        runFor(0.5);
        std::vector<float> places;
        for (const auto& dot : indicator.children()) {
            places.push_back(dot->x());
        }
        return places;
    };

    indicator.setNumberOfPages(3);
    // Dots are 30 apart around 0, and the last place is the highlight, the topmost child, here on
    // page 0.
    EXPECT_THAT(settledPlaces(), ElementsAre(-30, 0, 30, -30));
    indicator.setCurrentPage(1);
    indicator.setNumberOfPages(4);
    // Four dots start at -1.5 times 30, which is -45; page 1 is then at -15.
    EXPECT_THAT(settledPlaces(), ElementsAre(-45, -15, 15, 45, -15));
    EXPECT_EQ(indicator.childIndex(*indicator.hitTest({-15, 0})), 1) << "the highlight lets touches through";
    indicator.setNumberOfPages(2);
    EXPECT_THAT(settledPlaces(), ElementsAre(-15, 15, 15));
}

}  // namespace
}  // namespace pellamor
