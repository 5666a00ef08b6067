/*
 * Drives the one shared alert through simulated time: a test sets a message, lets time run, taps
 * OK and looks at what is left on the stage. A tap counts only once the alert has slid in, and the
 * callback comes only once it has slid out, so the runFor calls between the steps are part of what
 * is checked.
 */
#include "scenes/display/AlertDialog.h"

#include "core/sounds/SoundManager.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class AlertDialogTest : public WidgetTest {
protected:
    void tapOk() { tap(stage.child("alert.ok_button")); }

    AlertDialog& alert = AlertDialog::getInstance();
};

TEST_F(AlertDialogTest, TakesOkOnceItHasArrivedAndCallsBackOnceItHasGone) {
    library();
    // Holds one entry for each call, so it tells both how often the callback ran and whether the
    // alert had already left the stage.
    std::vector<int> childrenAtCallback;
    alert.setMessage("Out of coins", [&] { childrenAtCallback.push_back(stage.numChildren()); });
    EXPECT_EQ(SoundManager::instance().findSound("popup_standard_snd", "sfx")->channelCount(), 1);

    runFor(0.4);
    // Comes while the alert is still sliding in and must be ignored: a second later the message is
    // still there.
    tapOk();
    runFor(1);
    EXPECT_EQ(textOf(stage, "alert.message"), "Out of coins");
    EXPECT_EQ(stage.child("alert").position(), (Point{632, 355.5}));

    tapOk();
    runFor(0.45);
    EXPECT_TRUE(childrenAtCallback.empty());
    runFor(2);
    EXPECT_THAT(childrenAtCallback, testing::ElementsAre(0));
}

TEST_F(AlertDialogTest, HoldsTheMessageAboveItsButtonInOneFaceAndNothingElse) {
    alert.setMessage("Fail during transaction. You have not been charged for this operation!");
    runFor(1);
    const auto& container = stage.child<Sprite>("alert");
    const auto& message = stage.child<TextField>("alert.message");
    const auto& button = stage.child<Button>("alert.ok_button");
    EXPECT_EQ(container.numChildren(), 2);

    const Point origin = container.position();
    const Rect field = message.globalBounds();
    EXPECT_EQ(field.size(), (Size{400, 200}));
    // The field is 200 high around -60, so it reaches from -160 to 40, and the button is centred
    // just below that at 50.
    EXPECT_EQ(field.center(), (origin + Point{0, -60}));
    EXPECT_EQ(button.globalBounds().center(), (origin + Point{0, 50}));
    for (const TextField* text : std::initializer_list<const TextField*>{&message, button.textField()}) {
        EXPECT_EQ(text->fontName(), "HeaderFont");
        EXPECT_EQ(text->fontSize(), 30);
        EXPECT_TRUE(text->textFilters() == TTFStyles::filtersOf("black_glow"));
    }
    EXPECT_EQ(button.textField()->text(), "OK");
}

TEST_F(AlertDialogTest, KeepsTouchesAndNativeClicksFromWhatLiesBeneathAtAnyStageSize) {
    // Both are references to live counters, so reading them again later gives the count up to that
    // moment.
    const int& taps = count(show("helpscreen"), Event::TRIGGERED);
    const int& clicks = count(Input::instance(), Input::CLICK);
    const DisplayObject& button = stage.child("helpscreen.exit-help-button");

    alert.setMessage("Hello");
    // Tapped before any time has run, so the mask has to block from the very start of the
    // slide-in.
    tap(button);
    runFor(1);
    resizeStage(1720, 967);
    // The last point inside the new stage belongs to the mask, so the mask has grown along with
    // it.
    EXPECT_EQ(stage.hitTest({1719, 966}), stage.findChild("alert_mask"));
    // The centre of the new stage: 1720 / 2 = 860 and 967 / 2 = 483.5.
    EXPECT_EQ(stage.child("alert").position(), (Point{860, 483.5}));
    tapOk();
    // Counts cannot be negative, so a sum of 0 means that both are 0. That covers the tap on OK
    // too.
    EXPECT_EQ(taps + clicks, 0);

    runFor(1);
    tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AlertDialogTest, AMessageSetDuringTheSlideOutStaysUntilItIsRead) {
    std::string called;
    alert.setMessage("First", [&] { called += "first"; });
    runFor(1);
    tapOk();
    runFor(0.2);
    // Arrives in the middle of the slide-out and takes the alert over. The first callback is
    // dropped for good, as the string ends up holding "second" alone.
    alert.setMessage("Second", [&] { called += "second"; });
    runFor(2);
    ASSERT_TRUE(alert.isShowing());
    EXPECT_EQ(alert.message(), "Second");
    EXPECT_FLOAT_EQ(stage.child("alert_mask").alpha(), 0.6F);
    EXPECT_EQ(called, "");

    tapOk();
    runFor(1);
    EXPECT_EQ(called, "second");
}

TEST_F(AlertDialogTest, LiesAboveTheSpinnerAndMayBeOpenedAgainByItsCallback) {
    LoaderIcon::getInstance().startLoading();
    alert.setMessage("First", [&] { alert.setMessage("Second", [] { LoaderIcon::getInstance().finishLoading(); }); });
    for (const char* expected : {"First", "Second"}) {
        // In the second round this has to cover the first alert's departure as well as the arrival
        // of the one its callback opens.
        runFor(1.1);
        EXPECT_EQ(textOf(stage, "alert.message"), expected);
        tapOk();
    }
    runFor(1);
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
}  // namespace pellamor
