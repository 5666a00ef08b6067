/*
 * Presses a button of 100 by 40 with the mouse and with two fingers, and checks which skin it
 * shows and how often it triggers. The skins carry names, so shown() can tell the state from the
 * first child.
 */
#include "platform/controls/SkinnedButton.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

constexpr Point INSIDE{50, 20};
constexpr Point OUTSIDE{300, 20};

class SkinnedButtonTest : public RuntimeTest {
protected:
    SkinnedButtonTest() {
        for (const auto& [state, name] :
             {std::pair{ButtonState::Up, "up"}, {ButtonState::Down, "down"}, {ButtonState::Hover, "hover"}}) {
            button.setSkin(state, make<Quad>(100, 40));
            button.skin(state)->setName(name);
        }
        // Listening on the stage rather than on the button also shows that the event bubbles.
        Stage::instance().on(Event::TRIGGERED, &button, [this] { ++triggers; });
    }

    const std::string& shown() const { return button.childAt(0).name(); }

    SkinnedButton& button = Stage::instance().add<SkinnedButton>();
    Input& input = Input::instance();
    int triggers = 0;
};

TEST_F(SkinnedButtonTest, FollowsThePointerAndTriggersOnlyWhenReleasedOverIt) {
    input.move(INSIDE);
    EXPECT_EQ(shown(), "hover");
    input.press(INSIDE);
    EXPECT_EQ(shown(), "down");
    input.move(OUTSIDE);
    EXPECT_EQ(shown(), "up");
    input.release(OUTSIDE);
    EXPECT_EQ(triggers, 0);

    input.tap(INSIDE);
    EXPECT_EQ(shown(), "hover");
    input.move(OUTSIDE);
    EXPECT_EQ(shown(), "up");

    // Two fingers on the button make one trigger, which brings the count from 1 to 2, and leave it
    // up rather than in hover.
    input.press(INSIDE, 1);
    input.press(INSIDE, 2);
    input.release(INSIDE, 1);
    input.release(INSIDE, 2);
    EXPECT_EQ(shown(), "up");
    EXPECT_EQ(triggers, 2);
}

TEST_F(SkinnedButtonTest, DisablingEndsThePressAndTheHandCursor) {
    button.setUseHandCursor(true);
    input.press(INSIDE);
    button.setEnabled(false);
    EXPECT_EQ(shown(), "up");
    EXPECT_EQ(input.cursor(), Cursor::Auto);
    // Enabling it again does not revive the press: the release brings back the hand but no
    // trigger.
    button.setEnabled(true);
    input.release(INSIDE);
    EXPECT_EQ(input.cursor(), Cursor::Hand);

    button.setEnabled(false);
    input.tap(INSIDE);
    EXPECT_EQ(triggers, 0);
}

TEST_F(SkinnedButtonTest, StretchesItsSkinsCentresItsIconAndMayCloseInItsHandler) {
    const auto icon = make<Quad>(10, 10);
    button.setUpIcon(icon);
    button.setWidth(200);
    // x = 150 is on the button only since it was widened. The icon keeps its size: (200 - 10) / 2
    // = 95 and (40 - 10) / 2 = 15.
    input.press({150, 20});
    EXPECT_EQ(button.childAt(0).bounds(), (Rect{0, 0, 200, 40}));
    EXPECT_EQ(icon->bounds(), (Rect{95, 15, 10, 10}));

    button.on(Event::TRIGGERED, &button, [this] { button.dispose(); });
    input.release({150, 20});
    EXPECT_EQ(Stage::instance().numChildren(), 0);
}

}  // namespace
}  // namespace pellamor
