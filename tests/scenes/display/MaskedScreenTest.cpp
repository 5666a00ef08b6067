/*
 * Follows elements as the shared spotlight lifts them out of a moved and scaled holder and puts
 * them back. Waits either run the fades to their end or stop inside them.
 */
#include "scenes/display/MaskedScreen.h"

#include "scenes/display/Button.h"
#include "scenes/display/ModalMask.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class MaskedScreenTest : public WidgetTest {
protected:
    // With the holder offset and at half size, a lifted element needs another position and scale
    // to look unmoved, and the uneven numbers show up any rounding on the way back.
    MaskedScreenTest() {
        holder.setPosition({100, 50});
        holder.setScale(0.5);
        element.setPosition({10.5, 20.25});
        element.setScale(0.8F);
        element.add<Button>(Texture::empty(200, 100));
        sibling.setX(600);
    }

    void expectElementBack() const {
        EXPECT_EQ(holder.childIndex(element), 1);
        EXPECT_EQ(element.position(), (Point{10.5, 20.25}));
        EXPECT_EQ(element.scaleY(), 0.8F);
    }

    MaskedScreen& spotlight = MaskedScreen::getInstance();
    Sprite& holder = stage.add<Sprite>();
    Sprite& element = holder.add<Sprite>();
    Button& sibling = holder.add<Button>(Texture::empty(200, 100));
};

TEST_F(MaskedScreenTest, LiftsAnElementInPlaceAndClosesWhenItsButtonIsTriggered) {
    const Rect before = element.globalBounds();
    const int& siblingTaps = count(sibling, Event::TRIGGERED);
    spotlight.focusElement(&element, "Select a game to play.", true);
    runFor(1);
    EXPECT_EQ(element.globalBounds(), before);
    EXPECT_THAT(stage.child<ModalMask>("spotlight_mask").holes(), testing::ElementsAre(before));
    EXPECT_EQ(stage.child("spotlight.hint").bounds(), (Rect{before.x, before.bottom(), before.width, 100}));

    tap(sibling);
    EXPECT_EQ(siblingTaps, 0);
    tap(element);
    // Checked before any time passes: the element goes home at once, not at the end of the fade.
    expectElementBack();
    runFor(0.55);
    EXPECT_EQ(stage.numChildren(), 1);

    spotlight.focusElement(&element);
    // Without the third argument a tap on the element must not close the spotlight.
    tap(element);
    EXPECT_THAT(stage.child<Sprite>("spotlight").children(), testing::SizeIs(1)) << "no old hint, no old listener";
}

TEST_F(MaskedScreenTest, AnElementFocusedTwiceStillGoesHome) {
    spotlight.focusElement(&element);
    // By now the element's parent is no longer the holder, so the second call must not take the
    // present parent for its home.
    spotlight.focusElement(&element);
    spotlight.close();
    runFor(1);
    expectElementBack();
}

TEST_F(MaskedScreenTest, FocusingDuringTheFadeOutKeepsTheSpotlightUp) {
    spotlight.focusElement(&sibling);
    runFor(1);
    spotlight.close();
    runFor(0.2);
    spotlight.focusElement(&element);
    runFor(1);
    // The end of the interrupted fade must not take down the new focus.
    EXPECT_NE(element.stage(), nullptr);
    EXPECT_FLOAT_EQ(stage.child("spotlight_mask").alpha(), 0.6F);
    spotlight.close();
    expectElementBack();
}

TEST_F(MaskedScreenTest, ClosesCleanlyAfterARefusedElementOrAScreenThatHasGone) {
    EXPECT_THROW(spotlight.focusElement(nullptr), std::invalid_argument);
    EXPECT_THROW(spotlight.focusElement(make<Sprite>().get()), std::invalid_argument);
    // Held so that the element can still be asked after its holder has gone.
    const auto lifted = refTo(element);
    spotlight.focusElement(&element);
    spotlight.focusElement(&sibling);
    sibling.dispose();
    holder.dispose();
    runFor(1);

    spotlight.close();
    runFor(1);
    EXPECT_TRUE(lifted->isDisposed());
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
}  // namespace pellamor
