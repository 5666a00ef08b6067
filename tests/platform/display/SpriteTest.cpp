/*
 * Checks the display tree: geometry, lookup by name, stage events, the frame event and hit tests.
 * The fixture puts a box of 40 by 20 in a group on the stage and is itself the owner of listeners.
 * The longest test makes random changes to a tree and compares the names heard in a frame with a
 * fresh walk of it.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <random>

namespace pellamor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteTest : public RuntimeTest, public Owner {
protected:
    Stage& stage = Stage::instance();
    Sprite& group = stage.add<Sprite>();
    Quad& box = group.add<Quad>(40, 20);
};

TEST_F(SpriteTest, BoundsFollowPivotScaleAndRotationAndCountHiddenChildren) {
    auto& hidden = group.add<Quad>(10, 10);
    hidden.setPosition({90, 40});
    hidden.setVisible(false);
    // Both quads together span 100 by 50, so the pivot is {50, 50}. With the scale of -2 a local x
    // lands on 200 - 2 * (x - 50): 0 on 300, 40 on 220 and 100 on 100.
    group.alignPivot(HAlign::Center, VAlign::Bottom);
    group.setPosition({200, 100});
    group.setScaleX(-2);
    EXPECT_EQ(group.bounds(), (Rect{100, 50, 200, 50}));
    EXPECT_EQ(box.globalBounds(), (Rect{220, 50, 80, 20}));
    EXPECT_EQ(box.boundsIn(hidden), (Rect{-90, -40, 40, 20}));
    EXPECT_EQ(box.globalToLocal({220, 70}), (Point{40, 20}));

    // Setting a width gives a positive scale, 50 / 100, so the mirroring ends.
    group.setWidth(50);
    EXPECT_EQ(group.scaleX(), 0.5);
    box.setRotation(TAU + PI / 2);
    EXPECT_NEAR(box.width(), 20, 1e-3);
    EXPECT_NEAR(box.bounds().x, -20, 1e-3);

    auto& empty = stage.add<Sprite>();
    // With no content there is no width to divide by, so the scale stays.
    empty.setWidth(100);
    EXPECT_EQ(empty.scaleX(), 1);
}

TEST_F(SpriteTest, FindsChildrenByNameAndSaysWhatIsMissing) {
    group.setName("popup");
    box.setName("close");
    // findChild follows a path of direct children, while findDescendant looks deeper for a single
    // name.
    EXPECT_EQ(stage.findChild("close"), nullptr);
    EXPECT_EQ(stage.findChild("popup.close"), &box);
    EXPECT_EQ(stage.findDescendant<Quad>("close"), &box);
    EXPECT_THAT([&] { group.child("ok"); }, ThrowsMessage<std::runtime_error>(HasSubstr("'popup' has no child 'ok'")));
    EXPECT_THAT([&] { group.child<Sprite>("close"); }, ThrowsMessage<std::runtime_error>(HasSubstr("wrong type")));
    EXPECT_THROW(group.add<Sprite>().addChild(group), std::invalid_argument);
}

TEST_F(SpriteTest, AnnouncesTheStageOnlyWhenItIsReallyEnteredOrLeft) {
    std::string heard;
    box.on(Event::ADDED_TO_STAGE, this, [&] { heard += '+'; });
    box.on(Event::ENTER_FRAME, this, [&] { heard += '.'; });
    box.on(Event::REMOVED_FROM_STAGE, this, [&] {
        heard += '-';
        group.removeFromParent();
    });
    // Keeps the group alive while no parent holds it.
    const auto held = refTo(group);
    auto& other = stage.add<Sprite>();

    // Adding the group to the parent it already has only moves it to the end, unheard. Going to
    // another parent counts as leaving and entering, and has to succeed even though the listener
    // removes the group in between.
    stage.addChild(group);
    EXPECT_EQ(stage.childIndex(group), 1);
    group.setVisible(false);
    runtime.step();
    other.addChild(group);
    group.removeFromParent();
    runtime.step();

    EXPECT_EQ(heard, ".-+-");
}

TEST_F(SpriteTest, TheFrameReachesItsListenersInTheOrderOfTheDisplayHoweverThatChanges) {
    // Random changes to a small tree, each followed by a frame that has to reach what a walk of the whole display
    // finds.
    std::minstd_rand random(16);
    // The seed is fixed, so a failure comes back at the same change.
    const auto below = [&](std::size_t limit) { return static_cast<std::size_t>(random() % limit); };
    std::vector<Ref<DisplayObject>> objects(12);
    int made = 0;
    // Fills empty or disposed slots. Names count on and are not used twice, so heard cannot
    // confuse an old object with a new one.
    const auto renew = [&] {
        for (auto& object : objects) {
            if (!object || object->isDisposed()) {
                object = made % 3 == 2 ? Ref<DisplayObject>(make<Quad>(1, 1)) : make<Sprite>();
                object->setName(std::to_string(made++));
            }
        }
    };
    std::vector<Ref<Owner>> owners;  // of some listeners, to be disposed behind the objects' backs
    std::string heard;
    const auto listenersOnStage = [&] {
        std::string found;
        const auto visit = [&](const auto& self, const DisplayObject& object) -> void {
            if (object.hasListener(Event::ENTER_FRAME)) {
                found += object.name() + ' ';
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
                for (const auto& child : sprite->children()) {
                    self(self, *child);
                }
            }
        };
        visit(visit, stage);
        return found;
    };

    renew();
    for (int change = 0; change < 300; ++change) {
        DisplayObject& object = *objects[below(objects.size())];
        auto* into = below(4) == 0 ? &stage : dynamic_cast<Sprite*>(objects[below(objects.size())].get());
        switch (below(5)) {
        case 0:
            // A Quad picked as the parent gives null, and addChild would throw if an object went
            // into its own descendant.
            if (into && !into->isWithin(object)) {
                into->addChildAt(object, static_cast<int>(below(3)));
            }
            break;
        case 1:
            object.removeFromParent();
            break;
        case 2:
            if (object.hasListener(Event::ENTER_FRAME)) {
                object.off(Event::ENTER_FRAME);
            } else {
                // About one listener in three gets an owner of its own, whose disposal in case 3
                // has to end it without a call on the object.
                const Owner* owner = below(3) == 0 ? owners.emplace_back(make<Sprite>()).get() : this;
                object.on(Event::ENTER_FRAME, owner, [&heard, name = object.name()] { heard += name + ' '; });
            }
            break;
        case 3:
            if (!owners.empty()) {
                owners[below(owners.size())]->dispose();
            }
            break;
        default:
            object.dispose();
            renew();
        }
        heard.clear();
        runtime.step();
        ASSERT_EQ(heard, listenersOnStage()) << "after change " << change;
    }
}

TEST_F(SpriteTest, HitTestHeedsFlagsClipsAndMasksButNotAlpha) {
    const auto hit = [&](float x) { return stage.hitTest({x, 5}) == &box; };
    box.setAlpha(0);
    EXPECT_TRUE(hit(5));

    group.setClipRect(Rect{0, 0, 30, 20});
    EXPECT_FALSE(hit(35));
    group.setMask(make<Quad>(10, 10));
    EXPECT_TRUE(hit(5));
    EXPECT_FALSE(hit(15));
    // This mask is inverted, so 5 and 15 change places; the clip of 30 still holds.
    group.setMask(make<Quad>(10, 10), true);
    EXPECT_FALSE(hit(5));
    EXPECT_TRUE(hit(15));

    group.setTouchable(false);
    EXPECT_EQ(stage.hitTest({15, 5}), &stage);
    group.setTouchable(true);
    // A scale of 0 leaves no area and cannot be inverted, so it has to count as a miss.
    box.setScale(0);
    EXPECT_FALSE(hit(15));
}

}  // namespace
}  // namespace pellamor
