/*
 * Tests the leaderboard, the player's account tab and the popup for inviting friends, from the
 * data they receive to the labels, rows and buttons they show. Rankings come from the server after
 * a settle, or are handed straight to onUpdateRanking where a test needs odd data. Friends come
 * from the hosting page instead, which ScriptedPage replaces: it notes the popup's calls, and the
 * test answers by running the callbacks that the popup registered. The page must therefore be
 * installed before the popup that talks to it is opened.
 */
#include "frame/map/IslandsTest.h"
#include "frame/popups/tavorin/MyTavorinPopup.h"
#include "frame/popups/tavorin/TavorinInviteFriendsPopup.h"
#include "frame/popups/tavorin/TavorinLeaderBoardPopup.h"
#include "platform/controls/TextInput.h"
#include "platform/extensions/HostingPage.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/renderers/LeaderboardItemRenderer.h"
#include "scenes/display/renderers/RowRecords.h"
#include "services/progression/GameProgression.h"
#include "services/user/Rankings.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is asked, and answers when the test says so.
class ScriptedPage : public HostingPage {
public:
    bool isSupported() const override { return true; }
    Json call(std::string_view name, const Json& arguments) override {
        // A call is kept as its name followed by its arguments in JSON, such as alert["text"]. The
        // empty result is no answer; that comes later through a callback.
        calls.push_back(std::string(name) + arguments.dump());
        return {};
    }
    void addCallback(std::string_view name, Function function) override { callbacks[std::string(name)] = function; }

    static ScriptedPage& install() {
        const auto page = make<ScriptedPage>();
        // The local handle ends with this function, so the returned reference relies on the
        // runtime to keep the page alive.
        Runtime::current().provide<HostingPage>(page);
        return *page;
    }

    std::vector<std::string> calls;
    std::map<std::string, Function> callbacks;
};

using LeaderboardTest = IslandsTest;

TEST(PodiumNameTest, LongNamesAreCutTowardsFourteenCharacters) {
    // Length is counted in characters, not bytes: the first name has exactly 14 and stays whole.
    // Middle names shrink to initials or drop out, and the surname becomes an initial if need be.
    // Fourteen is a goal and not a limit, since a single word is left at 24 characters and
    // Christopher Johnson, once Lee is dropped, at 19.
    const std::pair<std::string, std::string> cases[] = {
        {"João Conceição", "João Conceição"},
        {"Christopher Johnson", "Christopher J."},
        {"Wolfeschlegelsteinhausen", "Wolfeschlegelsteinhausen"},
        {"Maria Clara Silva Souza", "Maria C. Souza"},
        {"Jo Ann Bo Cy Di Ed", "Jo A. B. C. Ed"},
        {"Alberto Luis Santos", "Alberto Santos"},
        {"Christopher Lee Johnson", "Christopher Johnson"},
        {"Christopher Lee Bo Johnson", "Christopher J."},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(TavorinLeaderBoardPopup::shortName(name), shown);
    }
}

TEST_F(LeaderboardTest, TheServersAnswerFillsThePodiumAndMarksThePlayer) {
    logIn();
    auto& popup = open<TavorinLeaderBoardPopup>("leaderboard");
    EXPECT_TRUE(LoaderIcon::getInstance().isLoading());
    settle();
    EXPECT_FALSE(LoaderIcon::getInstance().isLoading());
    EXPECT_THAT(textOf(popup, "p3.label_2"), testing::MatchesRegex("[0-9,]+,[0-9]{3}"));
    const auto* own = popup.child<List>("leader_board_list").selectedItem<LeaderboardEntry>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->username, user->userName());
}

TEST_F(LeaderboardTest, OddAnswersAreShownAsFarAsTheyMakeSense) {
    logIn();
    auto& popup = open<TavorinLeaderBoardPopup>("leaderboard");
    const List& list = popup.child<List>("leader_board_list");
    const RankedPlayer own{.userId = user->uid()};
    const RankedPlayer other{.userId = user->uid() + 1, .username = "Other", .picture = ""};

    // The third of the top players fills p3 and the surplus fourth is ignored. The player appears
    // twice in the list, at 0 and 2, and the later row is selected. A following answer without the
    // player must clear that selection.
    popup.onUpdateRanking({.top3 = {own, own, other, own}, .me = {own, other, own, other}});
    EXPECT_EQ(textOf(popup, "p3.label_1"), "Other");
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_TRUE(std::holds_alternative<Texture>(list.item<LeaderboardEntry>(0).picture));
    EXPECT_TRUE(std::holds_alternative<std::string>(list.item<LeaderboardEntry>(1).picture));

    popup.onUpdateRanking({.top3 = {}, .me = {other}});
    EXPECT_EQ(list.selectedIndex(), -1);
}

class AccountTabTest : public IslandsTest {
protected:
    AccountTabTest() {
        logIn({.coins = 1234567, .items = {{2, 3}, {5, 1}}});
        // At level 2 the player has the first game unlocked and the second, which needs level 3,
        // still locked. The third would be open by its level, so its coming soon mark alone keeps
        // it shut.
        GameProgression::initialize({.games = {{1, "Exactly 16 chars", 2},
                                               {2, "Ação do Pão de Açúcar", 3},
                                               {.id = 3, .name = "Soon", .requiredLevel = 1, .comingSoon = true}},
                                     .levels = {{.id = 1}, {.id = 2}}});
        user->setProgression(GameProgression::processRawData({.level = 2}));
        tab = &open<MyTavorinPopup>("my_tavorin");
    }

    MyTavorinPopup* tab = nullptr;
};

TEST_F(AccountTabTest, ShowsTheAccountOnceTheRankHasCome) {
    tab->openPopup();
    EXPECT_FALSE(tab->visible());
    settle();
    EXPECT_TRUE(tab->visible());
    EXPECT_EQ(textOf(*tab, "label_coins"), "1,234,567");
    EXPECT_THAT(textOf(*tab, "label_ranking_position"), testing::MatchesRegex("[0-9]+"));
    EXPECT_EQ(tab->child<List>("powerup_list").itemCount(), 2);
}

TEST_F(AccountTabTest, OnlyAnUnlockedGameClosesTheTabAndIsEntered) {
    std::vector<std::string> entered;
    // Noting the number of close requests at the moment of entry proves the order: the tab asks to
    // close first and then hands over the game.
    tab->setGotoGameCallback(
        [&](const GameInfo& game) { entered.push_back(fmt::format("{} after {} close", game.id, closeRequests)); });
    tab->openPopup();
    settle();
    const List& games = tab->child<List>("game_list");
    EXPECT_EQ(textOf(*games.rowAt(0), "levelTextField"), "Exactly 16 chars");
    EXPECT_EQ(textOf(*games.rowAt(0), "unlockedTextField"), "Unlocked");
    // Names are cut after 16 characters, accented letters counting as one each, and the dots come
    // on top. The row above has exactly 16 and stays whole.
    EXPECT_EQ(textOf(*games.rowAt(1), "levelTextField"), "Ação do Pão de A...");
    EXPECT_EQ(textOf(*games.rowAt(1), "unlockedTextField"), "Unlocks at level 3");

    for (const int index : {2, 1, 0}) {
        tap(*games.rowAt(index));
    }
    EXPECT_THAT(entered, ElementsAre("1 after 1 close"));
}

TEST_F(AccountTabTest, ARankingThatFailsStillShowsTheTab) {
    for (const server::Fault fault : {server::Fault::Drop, server::Fault::Status500, server::Fault::Garbage}) {
        probe.setFault("server/ranking", fault);
        // The round before left the tab visible, so it is hidden again to show that this failure
        // reveals it too.
        tab->setVisible(false);
        tab->openPopup();
        settle();
        EXPECT_TRUE(tab->visible());
        EXPECT_EQ(textOf(*tab, "label_ranking_position"), "-");
    }
    takeErrors();

    const ScriptedPage& page = ScriptedPage::install();
    // This answer carries both an error and a rank. The error wins: it is passed to the page as an
    // alert, and rank 4 is not shown.
    tab->onUpdateRanking(readRanking(Utils::encodeMessage(R"({"error": "busy", "ranking": [{"rank": 4}]})")));
    EXPECT_THAT(page.calls, ElementsAre(R"(alert["Error updating leaderboard: busy"])"));
    EXPECT_EQ(textOf(*tab, "label_ranking_position"), "-");
}

class TavorinInviteTest : public IslandsTest {
protected:
    /// A friend's id is their name.
    void deliver(const std::vector<std::string>& names) {
        Json friends = Json::array();
        for (const std::string& name : names) {
            friends.push_back({{"id", name}, {"name", name}});
        }
        // Throws, and so fails the test, if the popup has not registered this callback.
        page.callbacks.at("loadInvitableFriendsResponse")({{"data", friends}});
    }

    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int index = 0; index < list.itemCount(); ++index) {
            names.push_back(list.item<Friend>(index).name);
        }
        return names;
    }

    // Members are initialized in the order of their declaration: the page has to be in place
    // before the popup opens and asks it for friends, and the popup before its children are looked
    // up.
    ScriptedPage& page = ScriptedPage::install();
    TavorinInviteFriendsPopup& popup = open<TavorinInviteFriendsPopup>("tavorin_invite");
    List& list = popup.child<List>("friend_list");
    TextInput& search = popup.child<TextInput>("search_friends_input");
};

TEST_F(TavorinInviteTest, NothingHappensBeforeTheFriendsHaveCome) {
    search.setText("a");
    tap(popup.child("select_all_btn"));
    tap(popup.child("invite_btn"));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(page.calls, ElementsAre("loadInvitableFriends[34]"));
    EXPECT_TRUE(isEnabled(popup, "close_btn"));
}

TEST_F(TavorinInviteTest, TheFriendsFoundAreInvitedInTheOrderOfTheirChoice) {
    deliver({"ana", "Zoe", "Mariana"});
    // Capitals sort before small letters, which puts ana last. The search below ignores case and
    // matches inside a name, so ANA finds Mariana as well.
    EXPECT_THAT(listed(), ElementsAre("Mariana", "Zoe", "ana"));
    search.setText("ANA");
    EXPECT_THAT(listed(), ElementsAre("Mariana", "ana"));

    // The lower row is tapped first, so the invitation must list ana before Mariana, against the
    // order on screen.
    tap(*list.rowAt(1));
    tap(*list.rowAt(0));
    tap(popup.child("invite_btn"));
    EXPECT_EQ(page.calls.back(), R"(inviteFriends[["ana","Mariana"]])");
    // Both buttons stay disabled while the invitation is under way, and the popup asks to close
    // only when the page has answered.
    EXPECT_FALSE(isEnabled(popup, "invite_btn") || isEnabled(popup, "close_btn"));
    EXPECT_EQ(closeRequests, 0);
    page.callbacks.at("inviteFriendsResponse")({});
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(TavorinInviteTest, SelectAllTakesTheFirstFiftyOfEveryoneAndThenNone) {
    std::vector<std::string> names;
    // The 120 names arrive in descending order and are sorted, so the first fifty run from 100 to
    // 149.
    for (int number = 219; number >= 100; --number) {
        names.push_back(std::to_string(number));
    }
    deliver(names);
    // The search matches just eleven names, 121 and 210 to 219, yet select all must still reach
    // fifty: it works on the whole list of friends.
    search.setText("21");
    tap(popup.child("select_all_btn"));
    const std::vector<Friend> selected = list.selectedItems<Friend>();
    ASSERT_EQ(selected.size(), 50U);
    EXPECT_EQ(selected.back().name, "149");

    tap(popup.child("select_all_btn"));
    EXPECT_THAT(list.selectedIndices(), IsEmpty());
}

}  // namespace
}  // namespace pellamor
