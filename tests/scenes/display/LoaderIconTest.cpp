/*
 * Drives the one shared spinner through starts, finishes, progress and disposal, and reads the
 * outcome from the stage by child name. The waits with runFor decide how far a turn or a fade has
 * got when it is checked.
 */
#include "scenes/display/LoaderIcon.h"

#include "core/l10n/LocalizationProvider.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class LoaderIconTest : public WidgetTest {
protected:
    LoaderIcon& spinner = LoaderIcon::getInstance();
};

TEST_F(LoaderIconTest, StartedTwiceItTurnsAtOneSpeedAndOneFinishClearsTheStage) {
    spinner.startLoading();
    spinner.startLoading();
    runFor(1);
    // One second gives a rotation of 1, where two turnings added up would give 2.
    EXPECT_NEAR(stage.child("spinner.loader").rotation(), 1, 0.001);
    EXPECT_EQ(stage.child("spinner").position(), (Point{632, 355}));

    spinner.finishLoading();
    EXPECT_FALSE(spinner.isLoading());
    runFor(0.35);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(LoaderIconTest, StartedDuringItsFadeItKeepsItsMask) {
    spinner.startLoading();
    runFor(1);
    spinner.finishLoading();
    runFor(0.1);
    // Only 0.1 seconds into the fade, which the test above gives 0.35 to end.
    spinner.startLoading();
    runFor(1);
    EXPECT_FLOAT_EQ(stage.child("spinner_mask").alpha(), 0.5F);
    EXPECT_EQ(stage.childAt(1).name(), "spinner");
}

TEST_F(LoaderIconTest, ShowsWholePercentagesAndTheCurrentLanguage) {
    spinner.startLoading();
    EXPECT_EQ(textOf(stage, "spinner.loading_percent_text"), "");
    // Percentages are cut, not rounded: 2 of 3 is 66.7 and shows 66%. A total of 0 shows 0%, and 7
    // of 5 stops at 100%.
    for (const auto& [loaded, total, text] :
         {std::tuple{1, 2, "50%"}, {2, 3, "66%"}, {29, 100, "29%"}, {5, 0, "0%"}, {7, 5, "100%"}}) {
        spinner.setProgress(loaded, total);
        EXPECT_EQ(textOf(stage, "spinner.loading_percent_text"), text);
    }

    const std::string english = textOf(stage, "spinner.loading_text");
    LocalizationDescriptor::setCurrentLanguage("pt");
    EXPECT_NE(textOf(stage, "spinner.loading_text"), english);
}

TEST_F(LoaderIconTest, DisposedWhileShownItLeavesNothingInTheWay) {
    spinner.startLoading();
    spinner.dispose();
    runFor(1);
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
}  // namespace pellamor
