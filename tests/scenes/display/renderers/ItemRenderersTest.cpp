/*
 * Fills the lists of the rows scene with records and checks what each kind of row shows and which
 * taps it answers. Rows are read by child name: shown reports which of the named children are
 * visible, and hasTexture compares an image with a texture of the library. Event counters have to
 * be set up before the tap or selection they are meant to count.
 */
#include "platform/controls/ImageLoader.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "scenes/display/WidgetTest.h"
#include "scenes/display/renderers/LeaderboardItemRenderer.h"
#include "scenes/display/renderers/RowRecords.h"
#include "scenes/display/renderers/UnlockedGameItemRenderer.h"

namespace pellamor {
namespace {

using testing::ElementsAre;

class ItemRenderersTest : public WidgetTest {
protected:
    template <class Entry>
    List& fill(std::string_view name, const std::vector<Entry>& entries) {
        auto& list = show("rows").child<List>(name);
        list.setItems(entries);
        return list;
    }

    /// Which of these children a row shows.
    static std::vector<std::string> shown(const ListRow* row, std::vector<std::string> names) {
        // The names that are left keep the order they were given in, which ElementsAre relies on.
        std::erase_if(names, [row](const std::string& name) { return !row->child(name).visible(); });
        return names;
    }

    bool hasTexture(const ListRow* row, std::string_view image, std::string_view texture) {
        return row->child<Image>(image).texture() == library().getTexture(texture);
    }
};

TEST_F(ItemRenderersTest, ACoinPackShowsItsPriceAndMarksAndIsBoughtByItsButtonAlone) {
    List& list = fill<CoinPack>("coin_list", {{500, "4.99"}, {25000, "19.00", true}, {90000, "100.00", false, true}});
    const std::vector<std::string> marks = {"offers", "most_popular", "best_value"};
    EXPECT_THAT(shown(list.rowAt(0), marks), ElementsAre());
    // The third field marks the most popular pack and the fourth the best value; either one also
    // shows the offers mark.
    EXPECT_THAT(shown(list.rowAt(1), marks), ElementsAre("offers", "most_popular"));
    EXPECT_THAT(shown(list.rowAt(2), marks), ElementsAre("offers", "best_value"));
    EXPECT_TRUE(hasTexture(list.rowAt(0), "background", "stripe_0"));
    EXPECT_TRUE(hasTexture(list.rowAt(2), "background", "stripe_1"));
    EXPECT_EQ(textOf(*list.rowAt(0), "price_text"), "$4.99 USD");
    // Whole amounts lose their cents: 19.00 becomes 19, while 4.99 stays.
    EXPECT_EQ(textOf(*list.rowAt(1), "price_text"), "$19 USD");
    EXPECT_EQ(textOf(*list.rowAt(1), "currentamount_text"), "25,000");
    EXPECT_EQ(list.rowAt(1)->bounds().size(), (Size{560, 78}));

    const int& triggers = count(*list.rowAt(1), Event::TRIGGERED);
    tap(list.rowAt(1)->child("offers"));
    // The mark lies inside the row, yet a tap on it must not count as buying.
    EXPECT_EQ(triggers, 0);
    tap(list.rowAt(1)->child("buy_button"));
    EXPECT_EQ(triggers, 1);
}

TEST_F(ItemRenderersTest, AGiftShowsItsSenderAndIsCollectedByItsButtonAlone) {
    ListRow& row = *fill<AppRequest>("collect_list", {{"7", "Ana Maria Silva", "", "Free coins!"}}).rowAt(0);
    EXPECT_EQ(textOf(row, "user_name"), "Ana M. S.");
    EXPECT_EQ(textOf(row, "gift_name"), "Free coins!");

    const int& triggers = count(row, Event::TRIGGERED);
    // Aimed at the middle of the row, which must not collect the gift; the count of 1 below is
    // from the button alone.
    tap(row);
    tap(row.child("collect_button"));
    EXPECT_EQ(triggers, 1);
}

TEST_F(ItemRenderersTest, AFriendIsTickedByATapAndNeverKeepsAnothersPicture) {
    List& list = fill<Friend>("friend_list", {{"1", "Ana Silva", "http://127.0.0.1:1/ana.png"}, {"2", "Bo", ""}});
    const std::vector<std::string> boxes = {"box_normal", "marker_box", "box_selected", "marker_box_selected"};
    tap(*list.rowAt(1));
    EXPECT_THAT(shown(list.rowAt(0), boxes), ElementsAre("box_normal", "marker_box"));
    EXPECT_THAT(shown(list.rowAt(1), boxes), ElementsAre("box_selected", "marker_box_selected"));
    EXPECT_EQ(textOf(*list.rowAt(0), "user_name"), "Ana S.");

    const auto& picture = list.rowAt(0)->child<ImageLoader>("user_picture");
    EXPECT_EQ(picture.url(), "http://127.0.0.1:1/ana.png");
    // The same row now shows another friend. Without clearing the url, Cy would appear with Ana's
    // picture.
    list.setItem(0, Friend{"3", "Cy", ""});
    EXPECT_EQ(picture.url(), "");

    List& small = fill<Friend>("small_friend_list", {{"1", "Ana", "http://127.0.0.1:1/ana.png"}, {"2", "Bo", ""}});
    // Small rows hide the picture when there is no url to load.
    EXPECT_THAT(shown(small.rowAt(0), {"user_picture"}), ElementsAre("user_picture"));
    EXPECT_THAT(shown(small.rowAt(1), {"user_picture"}), ElementsAre());
}

TEST_F(ItemRenderersTest, TheLeaderboardShowsTheSelectedPlayerInGreen) {
    const Texture unknown = library().getTexture("unknown");
    List& list = fill<LeaderboardEntry>("leader_board_list",
                                        {{"11", "Ana", 5}, {"12", "Maximilian Overbeck", 1234567, unknown}});
    list.setSelectedIndex(1);
    EXPECT_TRUE(hasTexture(list.rowAt(0), "bg", "line-purple"));
    EXPECT_TRUE(hasTexture(list.rowAt(1), "bg", "line-green"));
    const ListRow& row = *list.rowAt(1);
    EXPECT_EQ(textOf(row, "player_position") + "|" + textOf(row, "player_name") + "|" + textOf(row, "player_value"),
              "12|Maximilian O.|1,234,567");
    // No time has passed since the list was filled: a texture given in the record is there at
    // once.
    EXPECT_TRUE(row.child<ImageLoader>("icon").isLoaded());
}

TEST_F(ItemRenderersTest, AnUnlockedGameIsFramedWhileItIsSelected) {
    List& list = fill<UnlockedGameEntry>("unlocked_list", {{library().getTexture("icon_1")}});
    const int& changes = count(*list.rowAt(0), Event::CHANGE);
    EXPECT_TRUE(hasTexture(list.rowAt(0), "game_icon", "icon_1"));
    EXPECT_THAT(shown(list.rowAt(0), {"frame"}), ElementsAre());
    list.setSelectedIndex(0);
    // Selecting the same row again must send no second CHANGE.
    list.setSelectedIndex(0);
    EXPECT_THAT(shown(list.rowAt(0), {"frame"}), ElementsAre("frame"));
    EXPECT_EQ(changes, 1);
}

TEST(LeaderboardItemRendererTest, ShortensLongNamesToInitials) {
    // Names of up to 14 characters stay whole and 15 are too many. The second and third words
    // become initials, a fourth stays, and a single word has nothing to shorten. Accented letters
    // count once, so bytes are not what is counted, but the die takes the last name over the
    // limit: it is one code point and two UTF-16 units.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Abcdefg Hijklm", "Abcdefg Hijklm"},
        {"Abcdefg Hijklmn", "Abcdefg H."},
        {"Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst"},
        {"Abc Defgh Ijklm Nopqr", "Abc D. I. Nopqr"},
        {"Abcdefghi Jklmno Pqrstuvwxy", "Abcdefghi J. P."},
        {"Conceição Ávil", "Conceição Ávil"},
        {"Conceição Ávila", "Conceição Á."},
        {"Abcdefg Hijkl🎲", "Abcdefg H."},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(LeaderboardItemRenderer::shortName(name), expected);
    }
}

}  // namespace
}  // namespace pellamor
