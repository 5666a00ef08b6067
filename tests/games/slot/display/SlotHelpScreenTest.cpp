/*
 * Checks that the help screen puts pays into the text fields of their symbols, and that the
 * payline diagrams wrap into rows.
 */
#include "games/slot/display/SlotHelpScreen.h"

#include "games/slot/PlainSlot.h"
#include "games/slot/display/HelpDynamicPaylines.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

namespace pellamor::slot {
namespace {

using SlotHelpScreenTest = RuntimeTest;

TEST_F(SlotHelpScreenTest, WritesEachPayUnderItsSymbol) {
    const auto library = openPlainSlot();
    auto& help = library->scene<SlotHelpScreen>("help");
    // The screen has no pays yet, so it refuses to open.
    EXPECT_THROW(help.showHelpScreen(), std::logic_error);

    // The first pay of "a" goes to txt_3 and the second to txt_4. A symbol without a place on the
    // page must not throw.
    help.showSlotHelpScreen({{"a", "", 20, 3}, {"a", "", 0.5, 2}, {"c", "", 7, 3}, {"unknown", "", 1, 5}}, 4);
    EXPECT_EQ(help.child<TextField>("page_1.a.txt_3").text(), "3 = 20");
    EXPECT_EQ(help.child<TextField>("page_1.a.txt_4").text(), "2 = 0.5");
}

TEST_F(SlotHelpScreenTest, LaysThePaylinesOutInFiveRows) {
    std::vector<Payline> lines;
    for (int index = 1; index <= 30; ++index) {
        lines.push_back({index, {2, 2, 2, 2, 3}});
    }
    const auto diagram = make<HelpDynamicPaylines>(Texture::empty(73, 45), Texture::empty(13, 13));
    diagram->setHelpTable(lines);
    // Thirty lines in five rows make six a row: the sixth stands at 5 * (73 + 10), and the seventh
    // starts a row at 45 + 20.
    EXPECT_EQ(diagram->child("6").position(), (Point{5 * 83, 0}));
    EXPECT_EQ(diagram->child("7").position(), (Point{0, 65}));
    EXPECT_EQ(diagram->child<Sprite>("7").childAt(5).position(), (Point{58, 30}));
}

}  // namespace
}  // namespace pellamor::slot
