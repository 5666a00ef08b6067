/*
 * Checks which buttons a vertical menu displays, in what order and at what height, by comparing
 * its column as one line of text. States added or removed at run time change the selection, and
 * disposal has to reach the hidden buttons as well.
 */
#include "frame/game/components/VerticalMenu.h"

#include "frame/game/GameFrameTest.h"

namespace pellamor {
namespace {

using VerticalMenuTest = GameFrameTest;

/// The buttons on display with their heights in the column: "a@0 b@60 ".
std::string column(const VerticalMenu& menu) {
    std::string text;
    for (const auto& button : menu.child<Sprite>("buttons").children()) {
        text += fmt::format("{}@{} ", button->name(), button->y());
    }
    return text;
}

TEST_F(VerticalMenuTest, StacksAllItsButtonsInAFrameWhenItHasNoStates) {
    const auto& menu = show<VerticalMenu>("plain_menu");
    EXPECT_EQ(column(menu), "a@0 b@60 c@120 ");
    EXPECT_FLOAT_EQ(menu.child("background").height(), 205);
    EXPECT_FLOAT_EQ(menu.child("background").width(), 100);
}

TEST_F(VerticalMenuTest, ShowsTheButtonsOfItsStatesInTheirOrder) {
    auto& menu = show<VerticalMenu>("stateful_menu");
    EXPECT_EQ(column(menu), "c@0 ");
    menu.addState("facebook");
    // The buttons come in the order that belongs to the state, not by name, and `c` moves down to
    // make room.
    EXPECT_EQ(column(menu), "b@0 a@60 c@120 ");
    menu.removeState("facebook");
    EXPECT_EQ(column(menu), "c@0 ");

    menu.setSortMethod(std::greater<>());
    menu.addState("facebook");
    menu.addState("unknown");
    // The sort method replaces that order with descending names, and a state without buttons
    // changes nothing.
    EXPECT_EQ(column(menu), "c@0 b@60 a@120 ");
}

TEST_F(VerticalMenuTest, DisposesTheButtonsThatAreNotShown) {
    auto& menu = show<VerticalMenu>("stateful_menu");
    // A hidden button is not among the displayed children, so the menu has to dispose it itself.
    // The reference keeps it alive for the question afterwards.
    const Ref<DisplayObject> unshown = menu.buttons().at("a");
    menu.dispose();
    EXPECT_TRUE(unshown->isDisposed());
}

}  // namespace
}  // namespace pellamor
