/*
 * Tests the invitation, gift and Facebook prompts against a provider that answers friend requests
 * from lists held in the test. A test fills those lists first, then opens a popup, whose requests
 * come back as pages of friends or as an error. What the popup made of them is read from its list,
 * labels and buttons. The prompt test needs no friends and just records which callback ran.
 */
#include "frame/popups/FacebookPopup.h"
#include "frame/popups/GiftsPopup.h"
#include "frame/popups/InviteFriendsPopup.h"
#include "frame/popups/PopupTest.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "services/facebook/FBJSDumb.h"
#include "services/facebook/FacebookBridge.h"

namespace pellamor {
namespace {

using Names = std::vector<std::string>;

/// Answers with the friends that a test gives it. A friend's id is their name.
class FriendsProvider : public FBJSDumb {
public:
    void loadInvitableFriends(std::int64_t) override { tell(fb::LOAD_INVITABLE_FRIENDS_RESPONSE.name, invitable); }
    void loadGameFriends(std::int64_t) override { tell(fb::LOAD_GAME_FRIENDS_RESPONSE.name, playing); }

    std::optional<Names> invitable = Names();  ///< none for an error
    std::optional<Names> playing = Names();

private:
    // Without names the page holds an error and no "data" key. The loop then has nothing to run
    // over, which matters because `page["data"]` would create the key.
    void tell(std::string_view response, const std::optional<Names>& names) const {
        Json page = names ? Json{{"data", Json::array()}} : Json{{"error", "unavailable"}};
        for (const std::string& name : names.value_or(Names())) {
            page["data"].push_back({{"id", name}, {"name", name}});
        }
        answer(response, page);
    }
};

class FriendsTest : public PopupTest {
protected:
    FriendsTest() { FacebookBridge::setProvider(facebook); }

    // Fill the provider's lists and `excluded` before calling this: the ids are handed over before
    // the press that leads to the send screen.
    Sprite& openSendScreen() {
        auto& popup = open<GiftsPopup>("mobile_gifts");
        popup.setExcludedIds(excluded);
        press(popup.child("option_screen.coins_button"));
        runFor(1);
        return popup.child<Sprite>("send_gift_screen");
    }

    static void search(TextInput& input, std::string text) {
        input.setFocus();
        input.setText(std::move(text));
        input.clearFocus();
    }

    static Names listed(const Sprite& screen) {
        const auto& list = screen.child<List>("friend_list");
        Names names;
        for (int index = 0; index < list.itemCount(); ++index) {
            names.push_back(list.item<Friend>(index).name);
        }
        return names;
    }

    Ref<FriendsProvider> facebook = make<FriendsProvider>();
    FriendIds excluded;
};

TEST_F(FriendsTest, NoMoreThanFiftyAreSelected) {
    // Eighty friends, numbered with three digits throughout so that sorting by text keeps them in
    // numeric order.
    for (int number = 100; number < 180; ++number) {
        facebook->invitable->push_back("Friend " + std::to_string(number));
    }
    auto& popup = open<InviteFriendsPopup>("mobile_invite_friends");
    auto& list = popup.child<List>("friend_list");

    press(popup.child("select_button"));
    // The select button has taken rows 0 to 49. Row 60 is scrolled to before it is pressed, and
    // the full selection has to refuse it.
    list.scrollToIndex(60);
    press(*list.rowAt(60));
    EXPECT_FALSE(list.isSelected(60));
    EXPECT_TRUE(list.isSelected(49));
    EXPECT_EQ(textOf(popup, "friendsSelectedText"), "50 Friends selecteds");

    press(popup.child("select_button"));
    EXPECT_EQ(textOf(popup, "friendsSelectedText"), "0 Friend selected");
    EXPECT_FALSE(popup.child<Button>("invite_button").enabled());
}

TEST_F(FriendsTest, GiftsGoToTheSortedFriendsWhoAreNotExcluded) {
    facebook->invitable = {"ana", "Zoe", "Gifted"};
    facebook->playing = {"Érica", "Bo", "Invited"};
    excluded = {"Gifted", "Invited"};
    const Sprite& screen = openSendScreen();
    // The order follows character codes, not a dictionary: capitals come before "ana", and the
    // accented "É" after the plain letters. One friend from each source is excluded.
    EXPECT_EQ(listed(screen), (Names{"Bo", "Zoe", "ana", "Érica"}));

    press(screen.child("app_friends_tab"));
    EXPECT_EQ(listed(screen), (Names{"Bo", "Érica"}));

    auto& input = screen.child<TextInput>("search_friends_input");
    search(input, "A");
    EXPECT_EQ(listed(screen), (Names{"ana", "Érica"})) << "a search looks through all friends, on either tab";
    // The lower-case "é" has to find "Érica", so ignoring case must reach beyond the plain
    // alphabet. She is then the one row, at index 0.
    search(input, "é");
    press(screen.child("select_button"));
    EXPECT_EQ(screen.child<List>("friend_list").selectedIndices(), std::vector{0});
    EXPECT_TRUE(screen.child<Button>("send_button").enabled());
}

TEST_F(FriendsTest, AFriendsAnswerWithAnErrorLeavesTheOthers) {
    // An error has to count as an answer too, or the loader would go on waiting for this half of
    // the friends.
    facebook->invitable.reset();
    facebook->playing = {"Bo"};

    EXPECT_EQ(listed(openSendScreen()), Names{"Bo"});
    EXPECT_FALSE(LoaderIcon::getInstance().isLoading());
}

TEST_F(PopupTest, APromptReportsOnlyItsFirstButton) {
    for (const std::string tapped : {"merge_button", "use_guest_button", "use_facebook_button"}) {
        auto& popup = open<FacebookPopup>("facebook");
        Names reported;
        // The inner callback copies `name`, as the parameter is gone by the time a button is
        // pressed, but refers to `reported`, which lasts for the whole round.
        const auto report = [&reported](const char* name) {
            return [&reported, name] { reported.emplace_back(name); };
        };
        popup.askMerge(report("merge_button"), report("use_guest_button"), report("use_facebook_button"));

        press(popup.child("merge." + tapped));
        press(popup.child("merge.merge_button"));
        EXPECT_EQ(reported, Names{tapped});
    }
}

}  // namespace
}  // namespace pellamor
