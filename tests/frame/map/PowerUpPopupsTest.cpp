/*
 * Tests the store that sells power ups and the popup that spends one at the start of a game,
 * against the server and with faults put in its way. Both fixtures log in and extend the item list
 * before opening their popup, so that the extra items can turn up in its list. A request has to be
 * waited for, by settle or by running until an alert appears. The tests then compare the user in
 * memory, the account stored on the server and the number of close requests.
 */
#include "core/l10n/LocalizationProvider.h"
#include "frame/map/IslandsTest.h"
#include "frame/popups/tavorin/TavorinManualDaubPopup.h"
#include "frame/popups/tavorin/TavorinPowerUpsPopup.h"
#include "support/LoopbackServer.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The first two items cost 200 and 500.
class PowerUpStoreTest : public IslandsTest {
protected:
    void openStore(int coins) {
        logIn({.coins = coins});
        addOtherItems();
        store = &open<TavorinPowerUpsPopup>("powerups");
    }

    Sprite& row(int index) const {
        List& list = store->child<List>("power_up_list");
        // A row has to be scrolled into view before it can be fetched. Rows are reused, so call
        // this again for each access instead of keeping the reference.
        list.scrollToIndex(index);
        return *list.rowAt(index);
    }
    void add(int index) const { tap(row(index).child("add_button")); }
    bool canBuy() const { return isEnabled(*store, "buy_btn"); }

    TavorinPowerUpsPopup* store = nullptr;
};

TEST_F(PowerUpStoreTest, BuyNeedsABasketThatThePlayerCanAfford) {
    openStore(900);
    tap(row(0).child("remove_button"));
    EXPECT_EQ(textOf(row(0), "quantity"), "0");
    EXPECT_FALSE(canBuy());

    // One item at 500 and two at 200 cost exactly the 900 coins the player has, which is still
    // enough. The item added later costs 1 and tips the basket over.
    add(1);
    add(0);
    add(0);
    EXPECT_EQ(textOf(row(0), "price"), "400");
    EXPECT_EQ(textOf(*store, "total_label"), "900");
    EXPECT_TRUE(canBuy());

    add(7);
    EXPECT_FALSE(canBuy());
    EXPECT_EQ(textOf(row(0), "quantity"), "2") << "the basket outlives the rows that scroll away";
}

TEST_F(PowerUpStoreTest, APurchaseIsSentOnceAndKeepsAWinThatWasNotSavedYet) {
    openStore(1000);
    // The win makes 1250 coins, and the basket of 200 + 500 leaves 550. Its save must reach the
    // server before the purchase, or the balance that comes back would lack the 250.
    user->credit(250);
    user->save();
    add(0);
    add(1);
    tap(store->child("buy_btn"));
    // Comes while the purchase is under way and must not change the basket: one of each item is
    // stored in the end.
    add(0);
    EXPECT_FALSE(canBuy());
    EXPECT_FALSE(isEnabled(*store, "close_btn"));

    runUntil([] { return !alert().empty(); });
    EXPECT_EQ(alert(), "Power Ups bought successfully!");
    EXPECT_THAT(takePaths(), ElementsAre("user/update/", "item/buyItems"));
    EXPECT_EQ(user->coins(), 550);
    EXPECT_EQ(stored().coins, 550);
    EXPECT_THAT(stored().items, ElementsAre(Pair(1, 1), Pair(2, 1)));
    EXPECT_EQ(user->getItem(2).quantity, 1);
    EXPECT_EQ(closeRequests, 0);
    closeAlert();
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(PowerUpStoreTest, AFailedPurchaseChangesNothingAndCanBeRepeated) {
    openStore(1000);
    add(0);
    // A dropped request goes last: until the server answers again, what it may have sold holds up the next request.
    for (const server::Fault fault : {server::Fault::Status500, server::Fault::Garbage, server::Fault::Drop}) {
        probe.setFault("item/", fault);
        tap(store->child("buy_btn"));
        runUntil([] { return !alert().empty(); });
        EXPECT_THAT(alert(), testing::MatchesRegex("Error during transaction\n.*\nError code: -?[0-9]+"));
        // Of the three faults, only the error status is reported with code 0.
        EXPECT_EQ(alert().ends_with(": 0"), fault == server::Fault::Status500);
        closeAlert();
        runFor(1);
        EXPECT_EQ(user->coins(), 1000);
        // The basket survives the failure, so the next round can buy again without adding
        // anything.
        EXPECT_TRUE(canBuy() && isEnabled(*store, "close_btn"));
    }
    takeErrors();
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(PowerUpStoreTest, AnIncompleteAnswerIsAFailure) {
    openStore(1000);
    add(0);
    // Both answers claim success, but the first lacks the items and the second the user. Neither
    // may be applied in part, so coins and quantity stay as they were.
    for (const char* answer : {R"({"success": true, "user": {"coins": 800}})",
                               R"({"success": true, "items": [{"iditem": 1, "quantity": 1}]})"}) {
        LoopbackServer oddServer;
        oddServer.Post("/item/buyItems", [answer](const httplib::Request&, httplib::Response& response) {
            response.set_header("Connection", "close");
            response.set_content(answer, "application/json");
        });
        Config settings = config();
        // The slash is needed because request paths such as item/buyItems do not begin with one.
        settings.moveToHost(oddServer.start() + "/");
        Config::use(std::move(settings));

        tap(store->child("buy_btn"));
        runUntil([] { return !alert().empty(); });
        EXPECT_THAT(alert(), testing::StartsWith("Error during transaction"));
        EXPECT_THAT(logged->all, testing::HasSubstr("Cannot use the answer of " + config().serverUrl));
        EXPECT_EQ(user->coins(), 1000);
        EXPECT_EQ(user->getItem(1).quantity, 0);
        closeAlert();
        runFor(1);
    }
}

TEST_F(PowerUpStoreTest, RowsAreLabelledByCategoryAlsoWhenReused) {
    openStore(0);
    const auto labels = [this](int index) {
        return textOf(row(index), "title") + ": " + textOf(row(index), "description");
    };
    // The first category puts its name before the item's, while the other two show the plain name.
    // A description without a translation, like the second, appears as it stands.
    EXPECT_EQ(labels(5), "Bingo Pexmill Ball: Play a round of Bingo Pexmill.");
    EXPECT_EQ(labels(6), "Ball Pexmill: no key");
    EXPECT_EQ(labels(7), "Free Play: Play one game for free.");
    // Scrolling back reuses rows that have just shown other categories, and localizing again must
    // not bring their old texts back.
    row(0);
    LocalizationProvider::localize();
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(labels(index), "Manual Daub: " + ItemList::getItem(index + 1)->name);
    }
}

class ManualDaubPopupTest : public IslandsTest {
protected:
    ManualDaubPopupTest() {
        logIn({.items = {{2, 3}, {5, 1}}});
        addOtherItems();
        // None of these is offered.
        ItemList::updateUserItems(*user, {{1, 0}, {8, 4}, {99, 2}});
        popup = &open<TavorinManualDaubPopup>("manual_daub");
        popup->setStartGameCallback([this](const ItemRef& item) { started.push_back(item ? item->name : "none"); });
        // The list is read after this call, which fills it.
        popup->openPopup();
        list = &popup->child<List>("powerup_list");
    }

    TavorinManualDaubPopup* popup = nullptr;
    List* list = nullptr;
    std::vector<std::string> started;
};

TEST_F(ManualDaubPopupTest, OnlyPlayingSpendsThePowerUp) {
    ASSERT_EQ(list->itemCount(), 2);
    // The second tap replaces the first choice, so item 2 is the one selected.
    tap(*list->rowAt(1));
    tap(*list->rowAt(0));
    EXPECT_EQ(textOf(*popup, "lbl_selected_powerup_title"), "One Card");
    EXPECT_EQ(textOf(*popup, "lbl_selected_powerup_description"), "Daubs one whole card for you.");
    // The fixture merely counts the request to close, so the popup stays usable and can still be
    // played from below.
    tap(popup->child("close_btn"));
    EXPECT_THAT(usageRecords(), ElementsAre(R"({"area":"manual_daub_powerups","time":0,"type":"area"})"));
    EXPECT_THAT(started, IsEmpty());
    EXPECT_EQ(stored().items.at(2), 3);

    tap(popup->child("play_btn"));
    // The second tap falls into the wait for the server and must not spend another: the quantity
    // goes from 3 to 2, and the two close requests are one from closing and one from playing.
    tap(popup->child("play_btn"));
    settle();
    EXPECT_THAT(started, ElementsAre("One Card"));
    EXPECT_EQ(user->getItem(2).quantity, 2);
    EXPECT_EQ(stored().items.at(2), 2);
    EXPECT_EQ(closeRequests, 2);
}

TEST_F(ManualDaubPopupTest, PlayingWithoutOneAsksTheServerNothing) {
    tap(popup->child("play_btn"));
    // Checked before settle, because without a power up the game starts at once.
    EXPECT_THAT(started, ElementsAre("none"));
    EXPECT_EQ(closeRequests, 1);
    settle();
    EXPECT_THAT(takePaths(), IsEmpty());
}

TEST_F(ManualDaubPopupTest, AFailedUseLeavesThePopupAsItWas) {
    probe.setFault("item/", server::Fault::Status500);
    tap(*list->rowAt(1));
    tap(popup->child("play_btn"));
    settle();
    takeErrors();
    EXPECT_EQ(alert(), "Error when trying to use item.");
    EXPECT_THAT(started, IsEmpty());
    EXPECT_EQ(closeRequests, 0);
    // The choice and both buttons remain, so the player can try again or leave.
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(isEnabled(*popup, "play_btn") && isEnabled(*popup, "close_btn"));
}

}  // namespace
}  // namespace pellamor
