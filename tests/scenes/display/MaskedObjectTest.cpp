/*
 * Checks which holes a spotlight cuts for paths of child names, and whether it takes touches,
 * before and after it is cleared.
 */
#include "scenes/display/MaskedObject.h"

#include "platform/display/Quad.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

using MaskedObjectTest = WidgetTest;

TEST_F(MaskedObjectTest, CutsAHoleForEveryPathThatLeadsSomewhere) {
    auto& panel = stage.add<Sprite>().add<Sprite>();
    panel.setName("panel");
    panel.setPosition({200, 100});
    auto& target = panel.add<Quad>(100, 40);
    target.setName("target");
    target.setPosition({30, 20});

    auto& spotlight = stage.add<MaskedObject>(10, 10, BLACK);
    spotlight.setObjects({"panel.target", "panel.missing.target", "panel.missing", "panel.target.deeper.target", ""});
    spotlight.setSize(stage.stageSize());
    spotlight.focusElements();
    // The target lies at 230, 120 and measures 100 by 40; the margin of 10 on each side makes this
    // rectangle.
    const Rect hole{220, 110, 120, 60};
    EXPECT_THAT(spotlight.holes(), testing::ElementsAre(hole, hole));
    EXPECT_EQ(spotlight.bounds().size(), stage.stageSize());
    EXPECT_TRUE(spotlight.contains(*stage.hitTest(hole.center())));

    spotlight.clear();
    EXPECT_EQ(stage.hitTest(hole.center()), &target);
    panel.setScale(2);
    spotlight.setObjects({"panel.target"});
    spotlight.focusElements();
    // At scale 2 the target starts at 260, 140 and measures 200 by 80, but the margin stays 10.
    EXPECT_THAT(spotlight.holes(), testing::ElementsAre(Rect{250, 130, 220, 100}));
}

}  // namespace
}  // namespace pellamor
