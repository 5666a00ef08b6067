/*
 * Drives a list of 100 numbers with taps, drags, flings and the wheel, and reads back which rows
 * it shows. The fixture makes the list 150 high with rows of 50, so three fit and the pointer's y
 * decides which one it hits. shown() turns the rows into text with a star for a selected one,
 * while rowsMade and changes count calls of the factory and CHANGE events.
 */
#include "platform/controls/List.h"

#include "platform/controls/ScrollBar.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

#include <numeric>

namespace pellamor {
namespace {

Ref<SkinnedButton> plainButton(float width, float height) {
    auto button = make<SkinnedButton>();
    button->setSkin(ButtonState::Up, make<Quad>(width, height));
    return button;
}

/// 100 by 50, with a button in its first 20 units.
class NumberRow : public ListRowOf<int> {
public:
    NumberRow() {
        add<Quad>(100, 50);
        addChild(plainButton(20, 50));
    }

    std::string shown;

private:
    void commitData(const int& number) override { shown = std::to_string(number) + (isSelected() ? "*" : ""); }
};

class ListTest : public RuntimeTest {
protected:
    ListTest() {
        list.setSize({120, 150});
        list.setRowFactory([this] {
            ++rowsMade;
            return make<NumberRow>();
        });
        std::vector<int> numbers(100);
        std::iota(numbers.begin(), numbers.end(), 0);
        list.setItems(numbers);
        list.on(Event::CHANGE, &list, [this] { ++changes; });
    }

    // An index without a row gives null from the cast and is left out of the text.
    std::string shown() const {
        std::string rows;
        for (int index = 0; index < list.itemCount(); ++index) {
            if (const auto* row = dynamic_cast<NumberRow*>(list.rowAt(index))) {
                rows += (rows.empty() ? "" : " ") + row->shown;
            }
        }
        return rows;
    }

    // Moves in ten equal parts with a frame after each. The pointer stays down, so the caller must
    // release it.
    void dragBy(Point start, float distance) {
        input.press(start);
        for (float part = 1; part <= 10; ++part) {
            input.move(start + Point{0, distance * part / 10});
            runtime.step();
        }
    }

    List& list = Stage::instance().add<List>();
    Input& input = Input::instance();
    int rowsMade = 0;
    int changes = 0;
};

TEST_F(ListTest, ReusesTheRowsInView) {
    EXPECT_EQ(shown(), "0 1 2");
    list.setSelectedIndex(50);
    list.scrollToIndex(50, 2);
    runFor(2.1);
    EXPECT_EQ(shown(), "49 50* 51");
    EXPECT_EQ(list.descendant("row_50").globalBounds(), (Rect{0, 50, 100, 50}));
    // In mid-scroll the view of 150 can cut across four rows of 50, so four are enough for the
    // whole way.
    EXPECT_EQ(rowsMade, 4);

    list.setItem(51, 7);
    // Item 3 lies above the view, so later items move down one index while the scroll position
    // stays: indices 49 to 51 now hold 50, 7 and 52, and the selection goes along with 50.
    list.removeItem(3);
    EXPECT_EQ(shown(), "50* 7 52");
    list.scrollToIndex(98);
    list.removeItem(98);
    EXPECT_EQ(shown(), "96 97 98");

    list.setItems(std::vector{5, 6});
    EXPECT_EQ(shown(), "5 6");
    EXPECT_EQ(list.scrollPosition(), 0);
    EXPECT_EQ(list.selectedItem<int>(), nullptr);
}

TEST_F(ListTest, TapsSelectInOrder) {
    input.tap({50, 75});
    input.tap({50, 75});
    input.tap({50, 125});
    EXPECT_EQ(shown(), "0 1 2*");
    EXPECT_EQ(changes, 2);

    list.setAllowMultipleSelection(true);
    input.tap({50, 25});
    input.tap({50, 75});
    input.tap({50, 25});
    EXPECT_EQ(list.selectedItems<int>(), (std::vector{2, 1}));

    // Selecting from inside CHANGE must not set off the listener without end. The repeated 1
    // counts once, and 500 lies beyond the 100 items.
    list.on(Event::CHANGE, &list, [this] { list.setSelectedIndices({2, 1, 1, 500}); });
    input.tap({50, 25});
    EXPECT_EQ(shown(), "0 1* 2*");

    list.off(Event::CHANGE);
    list.setSelectable(false);
    input.tap({50, 75});
    EXPECT_EQ(shown(), "0 1* 2*");
}

TEST_F(ListTest, ARowsButtonTellsItsItemUnlessThePressBecomesADrag) {
    std::vector<int> pressed;
    list.on(Event::TRIGGERED, &list, [&](const Event& event) { pressed.push_back(*list.itemOf<int>(event)); });
    dragBy({10, 75}, -5);
    input.release({10, 70});
    EXPECT_EQ(pressed, std::vector{1});
    list.clearSelection();

    dragBy({10, 125}, -100);
    // Holding still before the release lets the speed die away, so the list rests exactly 100
    // units on, at row 2.
    runFor(0.5);
    input.release({10, 25});
    runFor(1);
    EXPECT_EQ(shown(), "2 3 4");
    EXPECT_EQ(pressed, std::vector{1});

    list.on(Event::TRIGGERED, &list, [this] { list.dispose(); });
    input.tap({10, 25});
    EXPECT_EQ(pressed, (std::vector{1, 2}));
}

TEST_F(ListTest, GlidesAfterAFlingAndSpringsBackFromAnEnd) {
    dragBy({50, 25}, 90);
    EXPECT_LT(list.scrollPosition(), 0);
    input.release({50, 115});
    runFor(1);
    EXPECT_EQ(list.scrollPosition(), 0);

    dragBy({50, 125}, -120);
    input.release({50, 5});
    runFor(0.1);
    // This tap catches the gliding list, past 150 although the drag covered only 120, and selects
    // nothing.
    input.tap({50, 75});
    const float caught = list.scrollPosition();
    runFor(1);
    EXPECT_GT(caught, 150);
    EXPECT_EQ(list.scrollPosition(), caught);
    EXPECT_EQ(changes, 0);
}

TEST_F(ListTest, ScrollsByWheelAndByItsBar) {
    const auto thumb = plainButton(16, 16);
    list.setScrollBar(make<ScrollBar>(thumb, ThumbLimits{.min = {10, 30}}));
    // In proportion the thumb would be 150 * 150 / 5000 = 4.5 high, so the minimum of 30 holds.
    // Its x is 120 - 16.
    EXPECT_EQ(thumb->globalBounds(), (Rect{104, 0, 16, 30}));

    input.wheel({50, 50}, -1);
    input.wheel({50, 50}, -1);
    runFor(1);
    EXPECT_EQ(list.scrollPosition(), 120);

    dragBy({110, 15}, 200);
    input.release({110, 215});
    EXPECT_EQ(shown(), "97 98 99");
    EXPECT_FLOAT_EQ(thumb->globalBounds().bottom(), 150);

    list.setItems(std::vector{1});
    EXPECT_FALSE(thumb->visible());
}

TEST_F(ListTest, PlacesRowsByItsLayoutWithinItsPadding) {
    // third is the expected corner of item 2, in an area of 250 by 300 that begins at {10, 10}. In
    // the first case y is 10 + 3 + 2 * (50 + 4) = 121. Two tiles fit side by side, so item 2 opens
    // the second line: 10 + 2 + 50 + 5 = 67. The last case has square tiles of 100 with the row
    // centred in them: 10 + 100 + 25 = 135.
    const struct {
        ListLayout layout;
        Point third;
    } cases[] = {
        {VerticalLayout{4, Padding::all(3)}, {13, 121}},
        {VerticalLayout{0, {}, HAlign::Center, VAlign::Bottom}, {85, 260}},
        {TiledLayout{10, 5, Padding::all(2)}, {12, 67}},
        {TiledLayout{0, 0, {}, HAlign::Right, VAlign::Top, true}, {60, 135}},
    };
    list.setSize({270, 320});
    list.setPadding(Padding::all(10));
    list.setItems(std::vector{0, 1, 2});
    for (const auto& [layout, third] : cases) {
        list.setLayout(layout);
        EXPECT_EQ(list.rowAt(2)->globalBounds().topLeft(), third);
    }
}

}  // namespace
}  // namespace pellamor
