/*
 * Feeds pointer, wheel and key input to a box of 400 by 400 and reads back what it and its
 * gestures hear. A listener adds one letter to phases for a touch event, so a whole touch reads as
 * a short word. A gesture works on the same box and can take a touch away from it.
 */
#include "platform/input/Input.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/PinchGesture.h"
#include "platform/input/SwipeGesture.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class InputTest : public RuntimeTest, public Owner {
protected:
    InputTest() {
        // The phase's number picks its letter, so the string must keep the order of the
        // enumerators: 3 gives e.
        box.on(TouchEvent::TOUCH, this,
               [this](const TouchEvent& event) { phases += "hbmec"[static_cast<int>(event.phase())]; });
    }

    Input& input = Input::instance();
    Quad& box = Stage::instance().add<Quad>(400, 400);
    std::string phases;  // the initials of the phases that the box has heard
};

TEST_F(InputTest, ATouchStaysWithTheObjectItBeganOn) {
    box.setUseHandCursor(true);
    input.move({10, 10});
    EXPECT_EQ(input.cursor(), Cursor::Hand);
    input.press({10, 10});
    // 900 is outside the box, which still gets the move and the release. The next move brings its
    // c, and the one after adds nothing.
    input.move({900, 10});
    input.release({900, 10});
    input.move({901, 10});
    input.move({902, 10});

    EXPECT_EQ(phases, "hbmec");
    EXPECT_EQ(input.cursor(), Cursor::Auto);
}

TEST_F(InputTest, TheArrowOverridesTheHandUntilTheMouseMoves) {
    box.setUseHandCursor(true);
    input.move({10, 10});
    input.showArrow();
    EXPECT_EQ(input.cursor(), Cursor::Arrow);
    input.move({11, 10});
    EXPECT_EQ(input.cursor(), Cursor::Hand);
}

TEST_F(InputTest, APressIsCancelledWhenItsTargetLeavesOrTheAppStops) {
    input.press({10, 10});
    // Stopping cancels the press, and the release and the tap made while stopped go unheard.
    runtime.stop();
    input.release({10, 10});
    input.tap({10, 10});
    runtime.start();
    input.press({10, 10});
    box.removeFromParent();
    runtime.step();
    input.release({10, 10});

    EXPECT_EQ(phases, "bcbc");
}

TEST_F(InputTest, KeysReachHiddenObjects) {
    box.setVisible(false);
    Key heard = Key::Other;
    box.on(KeyEvent::KEY_DOWN, this, [&](const KeyEvent& event) { heard = event.key; });
    input.keyDown(Key::Space);
    EXPECT_EQ(heard, Key::Space);
}

TEST_F(InputTest, ASwipeMustBeQuickAndInAnAskedDirectionAndThenTakesTheTouch) {
    SwipeGesture gesture(box, {Swipe::Left});
    int swipes = 0;
    gesture.on(SwipeGesture::RECOGNIZED, this, [&] { ++swipes; });
    const auto drag = [&](Point to, double seconds) {
        phases.clear();
        input.press({200, 200});
        runtime.advance(seconds);
        input.release(to);
        return phases;
    };

    // Wrong way, too slow, too short: the box keeps these touches to their end. The recognized one
    // is cancelled for the box instead, and 10 units of drift do not spoil it.
    EXPECT_EQ(drag({300, 200}, 0.1), "bme");
    EXPECT_EQ(drag({100, 200}, 3), "bme");
    EXPECT_EQ(drag({190, 200}, 0.1), "bme");
    EXPECT_EQ(swipes, 0);
    EXPECT_EQ(drag({100, 210}, 0.1), "bc");
    EXPECT_EQ(swipes, 1);
}

TEST_F(InputTest, PinchesWithTwoFingersOrTheWheel) {
    PinchGesture gesture(box, 20);
    float scale = 1;
    int ends = 0;
    gesture.on(PinchGesture::CHANGED, this, [&](const Event& event) { scale *= event.data<Pinch>().scale; });
    gesture.on(PinchGesture::ENDED, this, [&] { ++ends; });

    input.press({100, 100}, 1);
    input.press({150, 100}, 2);
    // This move, from 50 apart to 100, only starts the pinch. The scale counts from there: 200 /
    // 100 = 2.
    input.move({200, 100}, 2);
    input.move({300, 100}, 2);
    input.release({300, 100}, 2);
    input.release({100, 100}, 1);
    EXPECT_FLOAT_EQ(scale, 2);

    // One turn of the wheel is a whole pinch with its own end, the second one counted.
    input.wheel({100, 100}, -1);
    EXPECT_LT(scale, 2);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace pellamor
