/*
 * Pushes messages onto the one shared overlay and follows them from their place through the rise
 * and fade to their removal. The newest helper takes the last child, so there must be a message
 * left when it is called.
 */
#include "scenes/display/FadeoutMessages.h"

#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class FadeoutMessagesTest : public WidgetTest {
protected:
    static FadeoutMessages& overlay() { return FadeoutMessages::instance(); }
    static TextField& newest() { return dynamic_cast<TextField&>(*overlay().children().back()); }
};

TEST_F(FadeoutMessagesTest, KeepsEachBoxInsideItsArea) {
    // The x and y of a box are where its centre should go, and the centre is then moved until the
    // box fits an area of 942 by 530: 930 becomes 942 - 30 / 2 = 927, and 900 becomes 530 - 600 /
    // 2 = 230.
    const std::vector<std::pair<std::optional<Rect>, Point>> cases = {
        {Rect{0, 0, 760, 530}, {380, 265}},
        {Rect{930, 100, 30, 20}, {927, 100}},
        {Rect{100, 900, 30, 600}, {100, 230}},
        {std::nullopt, {942 - 1264 / 2, 265}},
    };
    for (const auto& [box, centre] : cases) {
        overlay().pushMessage("Miss", {}, box);
        EXPECT_EQ(newest().bounds().center(), centre);
    }
}

TEST_F(FadeoutMessagesTest, AMessageRisesThenFadesAndGoesEvenOffTheDisplay) {
    overlay().pushMessage("${bingo_pexmill_end_winning}", {100});
    EXPECT_THAT(newest().text(), testing::HasSubstr("100"));
    runFor(1);
    EXPECT_EQ(newest().alpha(), 1);
    EXPECT_NEAR(newest().y(), 265 - 37.5, 0.01);
    runFor(0.5);
    EXPECT_NEAR(newest().alpha(), 0.25, 0.02);
    runFor(0.55);
    EXPECT_EQ(overlay().numChildren(), 0);
}

TEST_F(FadeoutMessagesTest, PraisesInTenWaysAlsoAfterAScreenHasTakenItAlong) {
    auto& screen = stage.add<Sprite>();
    screen.addChild(overlay()).pushPositiveMessage();
    // Takes the overlay down with the screen, so instance has to give a usable one again
    // afterwards.
    screen.dispose();

    std::set<std::string> phrases;
    // If ten phrases are drawn evenly, a hundred draws leave one out less than once in a thousand
    // runs.
    for (int i = 0; i < 100; ++i) {
        overlay().pushPositiveMessage();
        phrases.insert(newest().text());
    }
    EXPECT_THAT(phrases, testing::AllOf(testing::SizeIs(10), testing::Each(testing::EndsWith("!"))));
    runFor(2.1);
    EXPECT_EQ(overlay().numChildren(), 0);
}

}  // namespace
}  // namespace pellamor
