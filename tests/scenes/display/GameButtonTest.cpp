/*
 * Touches one icon of the gallery for a given time and compares the events it sends, joined into
 * one string in their order. The hold helper carries out the whole gesture and empties the record
 * as it returns it, so each expectation covers a single touch. What tells a tap from a hold is a
 * limit between 1.9 and 2.1 seconds.
 */
#include "scenes/display/GameButton.h"

#include "platform/display/Image.h"
#include "scenes/display/Button.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class GameButtonTest : public WidgetTest {
protected:
    GameButtonTest() {
        for (const EventType type : {GameButton::HOVER, GameButton::PRESSED, GameButton::TRIGGERED, {"open_isle"}}) {
            icon->on(type, &stage, [this](const Event& event) { _heard += std::string(event.type()) + " "; });
        }
    }

    /// What the icon says to a touch that is held that long, that far to the right of it.
    std::string hold(double seconds, float beyondEdge = -20) {
        // Measured from the right edge of the button, so the default of -20 ends 20 inside it.
        const Point place{icon->button().globalBounds().right() + beyondEdge, centreOf(icon->button()).y};
        Input::instance().press(centreOf(icon->button()));
        Input::instance().move(place);
        runFor(seconds);
        Input::instance().release(place);
        return std::exchange(_heard, {});
    }

    bool shows(std::string_view part) const { return sprite.child(part).visible(); }

    // Must stay above the icon, because members are initialised in the order of their declaration
    // and the icon is made from this sprite.
    Sprite& sprite = show("gallery").child<Sprite>("game_1_btn");
    Ref<GameButton> icon = make<GameButton>(sprite);

private:
    std::string _heard;
};

TEST_F(GameButtonTest, TellsATapFromAHold) {
    icon->setEnabled(true);
    EXPECT_EQ(hold(2.1), "hover pressed ");
    EXPECT_EQ(hold(1.9), "hover triggered open_isle ");
    // Up to 10 past the edge the touch still counts as a hold. At 11 the hold is called off, and
    // the release is taken for a tap in spite of the 2.1 seconds.
    EXPECT_EQ(hold(2.1, 10), "hover pressed ");
    EXPECT_EQ(hold(2.1, 11), "hover triggered open_isle ");

    icon->dispose();
    EXPECT_EQ(hold(0), "");
}

TEST_F(GameButtonTest, ALockedIconOnlyReportsTheTouchAndAnAnnouncedOneNothing) {
    icon->setEnabled(false);
    EXPECT_TRUE(shows("locker") && !shows("coming_soon"));
    EXPECT_EQ(hold(2.1), "hover ");

    icon->setComingSoon(true);
    icon->setEnabled(false);
    EXPECT_TRUE(!shows("locker") && shows("coming_soon"));
    // Takes the picture out of the way of the touch, so the silence that follows comes from the
    // icon itself.
    sprite.child("coming_soon").setTouchable(false);
    EXPECT_EQ(hold(0), "");
}

TEST_F(GameButtonTest, AnimatingEndsItsTapsUnlessTheIconIsKept) {
    icon->setEnabled(true);
    icon->animate();
    EXPECT_EQ(hold(0), "hover ");

    icon->enableKeepIcon(true);
    icon->setEnabled(false);
    Input::instance().move(centreOf(sprite));
    // A kept icon goes on triggering after its animation, even while it is disabled and shows its
    // locker.
    EXPECT_EQ(hold(0), "hover triggered open_isle ");
    EXPECT_TRUE(shows("locker"));
}

TEST_F(GameButtonTest, CutsItsDownloadBarWithoutSqueezingIt) {
    const auto& bar = sprite.child<Image>("progress_bar_color");
    icon->setDownloadProgress(0);
    EXPECT_TRUE(shows("download_icon") && shows("progress_bar_background"));
    EXPECT_EQ(bar.width(), 0);

    icon->setDownloadProgress(0.5);
    EXPECT_FALSE(shows("download_icon"));
    // Half the progress gives half the width, and the texture is cut at 0.5 as well, so the
    // picture keeps its proportions.
    EXPECT_FLOAT_EQ(bar.width(), 80);
    EXPECT_EQ(bar.texCoords(Corner::BottomRight), (Point{0.5, 1}));

    icon->setDownloadProgress(1);
    EXPECT_FALSE(bar.visible() || shows("progress_bar_background") || shows("download_icon"));
}

}  // namespace
}  // namespace pellamor
