/*
 * Builds three kinds of button from JSON scene items and feeds raw touches into Input. The show
 * helper puts one button on the stage and counts the TRIGGERED events that bubble up there, while
 * heard asks the sound manager whether an effect has an open channel. The count carries on from
 * one show to the next, so a test either expects the running total or sets it back to zero itself.
 */
#include "scenes/display/Button.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/display/Scale9Button.h"
#include "scenes/display/TamselButton.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

// Lies 10 from the left and top edges of the default button, which covers x from 100 to 200 and y
// from 100 to 140.
constexpr Point INSIDE{110, 110};

class ButtonTest : public RuntimeTest {
protected:
    ButtonTest() {
        // Silence is enough, because heard looks at open channels and not at samples.
        SoundManager::instance().setSoundsFromObject(
            {{"sfx", {{"click", SoundData::silence(1)}, {"hover", SoundData::silence(1)}}}},
            {{{"sfx", 1, {{"click"}, {"hover"}}}}});
    }

    /// A button of 100 by 40, unless the keys say otherwise, on the stage at (100, 100).
    template <class T = Button>
    T& show(std::string_view keys) {
        // The button has to turn up_%s into up_en, the name under which the library holds the
        // texture.
        Json item = {{"type", "button"}, {"x", 100}, {"y", 100}, {"upTexture", "up_%s"}, {"sound", "click"}};
        // Keys given by the test replace these defaults, and new ones are added to them.
        item.update(json::parse(keys));
        // Disposes the button of an earlier call, so a reference from that call must not be used
        // any more.
        stage.disposeChildren();
        T& button = stage.addChild(buildItem<T>(*library, item.dump()));
        // Without this a second call in the same test would leave two listeners, and each trigger
        // would count twice.
        stage.off(Event::TRIGGERED);
        stage.on(Event::TRIGGERED, &stage, [this] { ++triggers; });
        return button;
    }

    /// Whether the sound has been played since the last question.
    static bool heard(std::string_view id) {
        const bool playing = SoundManager::instance().findSound(id, "sfx")->channelCount() > 0;
        // Closes the channel, so that the next question is answered only by what is played after
        // this one.
        stopEffect(id);
        return playing;
    }

    Ref<LibraryLoader> library = inlineLibrary("{}", {{"up_en"}, {"down"}, {"off"}, {"icon", 20, 20}});
    const Texture up = library->getTexture("up_en");
    const Texture down = library->getTexture("down");
    const Texture off = library->getTexture("off");
    Stage& stage = Stage::instance();
    Input& input = Input::instance();
    int triggers = 0;
};

TEST_F(ButtonTest, APressShowsTheDownStateOrElseShrinksAboutTheCentre) {
    Button& plain = show(R"({"width": 200})");
    input.press(INSIDE);
    // The button shrinks to nine tenths: 200 becomes 180 around the centre at x = 200, so its left
    // edge moves from 100 to 110.
    EXPECT_NEAR(plain.bounds().x, 110, 0.01);
    EXPECT_NEAR(plain.bounds().width, 180, 0.01);
    EXPECT_EQ(triggers, 0);
    input.release(INSIDE);
    EXPECT_EQ(plain.bounds(), (Rect{100, 100, 200, 40}));
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(heard("click"));

    Button& pictured = show(R"({"downTexture": "down"})");
    input.press(INSIDE);
    EXPECT_EQ(pictured.background(), down);
    // A button with a down texture changes its picture and keeps its size.
    EXPECT_EQ(pictured.width(), 100);
    input.release(INSIDE);
    EXPECT_EQ(pictured.background(), up);
}

TEST_F(ButtonTest, APressEndsWithoutEffectWhenItStraysOrIsCancelled) {
    Button& button = show(R"({"downTexture": "down"})");
    // A press survives up to 50 beyond each edge: 200 + 50 = 250 on the right, 140 + 50 = 190
    // below, and 100 - 50 = 50 on the left and above. One further and it is lost for good,
    // although the touch is back inside before it is released.
    const std::pair<Point, int> cases[] = {{{250, 190}, 1}, {{50, 50}, 1},  {{251, 110}, 0},
                                           {{49, 110}, 0},  {{110, 49}, 0}, {{110, 191}, 0}};
    for (const auto& [farthest, expected] : cases) {
        input.press(INSIDE);
        input.move(farthest);
        input.move(INSIDE);
        input.release(INSIDE);
        EXPECT_EQ(std::exchange(triggers, 0), expected) << farthest.x << ", " << farthest.y;
    }
    input.press(INSIDE);
    input.cancelAll();
    EXPECT_EQ(button.background(), up);
    EXPECT_EQ(triggers, 0);
}

TEST_F(ButtonTest, ADisabledButtonFadesAndIgnoresTouches) {
    Button& button = show(R"({"disabledTexture": "off", "fontAlphaWhenDisabled": 0.25, "textField": {},
                              "icon": {"texture": "icon"}})");
    input.move(INSIDE);
    EXPECT_EQ(input.cursor(), Cursor::Hand);
    input.press(INSIDE);
    // Disabled in the middle of a press, so the release that follows must not trigger, and neither
    // must the fresh tap after it.
    button.setEnabled(false);
    input.release(INSIDE);
    input.tap(INSIDE);
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(heard("click"));
    EXPECT_EQ(input.cursor(), Cursor::Auto);
    EXPECT_EQ(button.background(), off);
    // Given a disabled texture, the background stays opaque. The label takes its alpha from
    // fontAlphaWhenDisabled, and the icon fades to a half.
    EXPECT_EQ(button.childAt(0).alpha(), 1);
    EXPECT_EQ(button.textField()->alpha(), 0.25F);
    EXPECT_EQ(button.icon()->alpha(), 0.5F);

    button.setEnabled(true);
    EXPECT_EQ(button.background(), up);
    EXPECT_EQ(button.textField()->alpha(), 1);

    // With no disabled texture to switch to, the picture itself fades to a half.
    const auto bare = make<Button>(up);
    bare->setEnabled(false);
    EXPECT_EQ(bare->childAt(0).alpha(), 0.5F);
}

TEST_F(ButtonTest, AToggleFlipsBeforeItsListenersHear) {
    Button& button = show(R"({"togglable": true, "downTexture": "down", "disabledTexture": "off", "textField": {}})");
    // Toggled off, the button shows its down texture, even though it has a disabled one.
    EXPECT_EQ(button.background(), down);
    std::vector<bool> seen;
    // Reads the state from within the listener. Getting true after the first tap proves that the
    // flip comes before the event.
    button.on(Event::TRIGGERED, &button, [&] { seen.push_back(button.toggled()); });

    input.tap(INSIDE);
    EXPECT_EQ(button.background(), up);
    input.tap(INSIDE);
    EXPECT_EQ(button.background(), down);
    EXPECT_EQ(button.textField()->alpha(), 0.5F);
    EXPECT_EQ(seen, (std::vector{true, false}));
}

TEST_F(ButtonTest, TheLabelFillsItsBoundsAndLeavesWhileItIsEmpty) {
    // The label's own width of 9 has to give way to textBounds, and ${coins} is a key that is
    // replaced by its text.
    Button& button = show(R"({"textBounds": "5 6 70 20", "textField": {"text": "${coins}", "width": 9}})");
    EXPECT_EQ(button.text(), "Coins");
    EXPECT_EQ(button.descendant("buttonTextField").bounds(), (Rect{5, 6, 70, 20}));

    button.setText("");
    // An empty label leaves the tree with the next step, whereas a new text brings it back at
    // once.
    runtime.step();
    EXPECT_FALSE(button.contains(*button.textField()));
    button.setText("OK");
    EXPECT_EQ(button.descendant<TextField>("buttonTextField").text(), "OK");
}

TEST_F(ButtonTest, ABlankButtonIsATouchAreaAndAFinishedOneTakesTheSizeItIsGiven) {
    Button& button = show(R"({"upTexture": "blank", "width": 200, "height": 80})");
    // Close to the far corner at (300, 180), so the whole area takes touches and not just a part
    // of it.
    input.tap({295, 175});
    EXPECT_EQ(triggers, 1);

    button.setSize({400, 40});
    EXPECT_EQ(button.bounds(), (Rect{100, 100, 400, 40}));
}

TEST_F(ButtonTest, ANineSliceButtonKeepsItsSizeThroughItsStates) {
    // A height of 0 counts as not given: the button comes out 40 high, as its label's bounds show,
    // while its width is stretched to 300.
    auto& button = show<Scale9Button>(R"({"type": "scale9button", "scale9": "10 10 80 20", "downTexture": "down",
        "width": 300, "height": 0, "color": "ff0000", "textField": {"id": "label"}, "text": "GO",
        "children": [{"id": "beneath"}]})");
    EXPECT_EQ(button.childAt(0).name(), "beneath");
    EXPECT_EQ(button.mbackground()->color(), 0xff0000U);
    EXPECT_EQ(button.descendant("label").bounds(), (Rect{0, 0, 300, 40}));
    EXPECT_EQ(button.text(), "GO");

    // Only the stretched width reaches this point, as the button now covers x from 100 to 400.
    input.press({390, 110});
    EXPECT_EQ(button.mbackground()->textures().texture, down);
    EXPECT_EQ(button.width(), 300);
    input.release({390, 110});
    EXPECT_EQ(triggers, 1);
    button.setEnabled(false);
    // There is no disabled texture here, so the up texture comes back and the label alone shows
    // the state.
    EXPECT_EQ(button.mbackground()->textures().texture, up);
    EXPECT_EQ(button.textField()->alpha(), 0.5F);
}

TEST_F(ButtonTest, ASkinnedButtonSoundsOnceOnEnteringAndOnAClick) {
    auto& button = show<TamselButton>(R"({"type": "tamselbutton", "clickSound": "click", "hoverSound": "hover",
                                          "textField": {"text": "GO"}})");
    EXPECT_EQ(button.child("buttonTextField").bounds(), (Rect{0, 0, 100, 40}));
    // The second visit shows that leaving the button makes it ready to sound again, while moving
    // about inside it does not.
    for (int visit = 0; visit < 2; ++visit) {
        input.move(INSIDE);
        EXPECT_TRUE(heard("hover"));
        input.move({120, 120});
        EXPECT_FALSE(heard("hover"));
        input.move({0, 0});
    }
    input.tap(INSIDE);
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(heard("click"));
}

}  // namespace
}  // namespace pellamor
