/*
 * Drives the popup that sells coin packs, from opening it and tapping a pack to handing the
 * purchases over. The billing listens to a sandbox store, or to a sandbox page on the web, whose
 * outcome each test sets before it taps. The popup doesn't pay coins itself: it passes purchases
 * to a callback, and the tests check what arrives there, which alert is shown and whether the
 * popup closes.
 */
#include "platform/controls/List.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/extensions/sandbox/SandboxStore.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/loaders/ItemTypes.h"
#include "services/ItemTypes.h"
#include "services/billing/AndroidBilling.h"
#include "services/billing/BuyCoinsPopup.h"
#include "services/billing/Redemption.h"
#include "services/facebook/SandboxPage.h"
#include "support/Libraries.h"
#include "support/ServicesTest.h"

namespace pellamor {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* NO_STORE = "Could not connect on store to make purchases.";

// The ids are those the tests tap by name. The renderer inside the list is the template for the
// row of each pack.
constexpr const char* POPUP = R"({"type": "buycoins-popup", "children": [
    {"id": "close-button", "type": "button", "upTexture": "stripe_0"},
    {"id": "coin_list", "type": "tamsellist", "width": 200, "height": 400, "verticalLayout": {},
     "buyCoinsRenderer": {"width": 100, "height": 40, "children": [
        {"id": "background", "type": "image", "texture": "stripe_0"},
        {"id": "offers", "type": "sprite"}, {"id": "most_popular", "type": "sprite"},
        {"id": "best_value", "type": "sprite"},
        {"id": "currentamount_text", "type": "textfield", "width": 50, "height": 20},
        {"id": "price_text", "type": "textfield", "width": 50, "height": 20},
        {"id": "buy_button", "type": "button", "upTexture": "stripe_0"}]}}]})";

class Store : public ServicesTest {
protected:
    explicit Store(Profile profile = Profile::Android) : ServicesTest(profile) {
        services::registerItemTypes(ItemTypes::instance());
        // Replaces the billing that Billing::instance() gives, so each test starts with a fresh
        // one. The web profile uses the base class.
        profile == Profile::Web ? Billing::create<Billing>() : Billing::create<AndroidBilling>("key");
    }

    void open() {
        // The loading icon is started here because opening the popup is expected to stop it,
        // whether or not the packs arrive.
        LoaderIcon::getInstance().startLoading();
        popup = buildItem<BuyCoinsPopup>(*library, POPUP);
        popup->setCloseCallback([](BuyCoinsPopup& closed) { closed.dispose(); });
        popup->setConsumePurchases([this](const std::vector<PurchaseInfo>& purchases) {
            // The popup has to be closed before it hands purchases over.
            EXPECT_TRUE(popup->isDisposed());
            handedOver.push_back(purchases);
        });
        settle();
        runFor(0.1);
        EXPECT_FALSE(LoaderIcon::getInstance().isLoading());
    }

    /// Buys the pack of 25,000 coins, and gives the alert that this ends in.
    std::string buy() {
        // Rows count from 0, so row_1 is the second pack. An empty result means that no alert came
        // up; one that did is closed, so the next purchase starts without it.
        popup->descendant<ListRow>("row_1").child("buy_button").bubble(Event::TRIGGERED);
        runFor(1.5);
        EXPECT_FALSE(LoaderIcon::getInstance().isLoading());
        std::string message = alert();
        if (!message.empty()) {
            closeAlert();
        }
        return message;
    }

    // Member initializers run before the constructor's body, so the sandbox store is in place when
    // the billing is created.
    SandboxStore& store = SandboxStore::install();
    Ref<LibraryLoader> library = inlineLibrary("{}", {{"stripe_0"}, {"stripe_1"}});
    Ref<BuyCoinsPopup> popup;
    // One entry for each call, which lets a test tell one hand-over of two purchases from two
    // hand-overs.
    std::vector<std::vector<PurchaseInfo>> handedOver;
};

TEST_F(Store, FinishesConsumesAndHandsOverThePackThatWasTapped) {
    open();
    EXPECT_EQ(buy(), "");
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].at(0).productId, "25000_pellamor_coins");
    // The purchase has to be finished before it is consumed.
    EXPECT_THAT(logged->all, ContainsRegex("Google Play.*with a key.*Finished 25000.*Consuming 25000"));
}

TEST_F(Store, HandsThePurchasesOfOneEventOverOnce) {
    open();
    const std::vector purchases{SandboxStore::approve({"10000_pellamor_coins"}),
                                SandboxStore::approve({"25000_pellamor_coins"})};
    store.dispatch(StoreExtension::PURCHASE_RESTORED, StoreNews{.purchases = purchases});
    int calls = 0;
    // Scores a call with both purchases as 1 and any other as 10, so a total of 1 means exactly
    // one call with the full list. Two calls with one purchase each would give 20.
    Billing::instance()->buyCoinsResponse(caller, [&](const auto& list) { calls += list.size() == 2 ? 1 : 10; }, {});
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Billing::instance()->consumeAllBuys(), 35000);
}

TEST_F(Store, StaysOpenWhenAPurchaseComesToNothing) {
    open();
    // Cancelling stays silent, while a refusal and a device that may not pay each bring an alert.
    // The popup remains open through all three, so the same one is tapped again.
    store.setOutcome(SandboxOutcome::Cancel);
    EXPECT_EQ(buy(), "");
    store.setOutcome(SandboxOutcome::Fail);
    EXPECT_EQ(buy(), "The purchase was declined.");
    store.setOutcome(SandboxOutcome::Succeed);
    store.setCanMakePayments(false);
    EXPECT_THAT(buy(), HasSubstr("A Network error has ocurred"));
    EXPECT_THAT(takeErrors(), HasSubstr("purchaseFailed"));
    EXPECT_FALSE(popup->isDisposed());

    // A failure with this code still hands over the pack that was tapped last, though nothing is
    // consumed.
    store.dispatch(StoreExtension::PURCHASE_FAILED, StoreNews{.errorCode = "7"});
    takeErrors();
    EXPECT_EQ(handedOver.at(0).at(0).productId, "25000_pellamor_coins");
    EXPECT_THAT(logged->all, testing::Not(HasSubstr("Consuming")));
}

TEST_F(Store, GivesUpOnADeviceWithoutOne) {
    store.setSupported(false);
    open();
    EXPECT_THAT(takeErrors(), HasSubstr("not supported"));
    EXPECT_EQ(buy(), NO_STORE);
}

TEST_F(Store, AsksForTheProductsAgainWhenTheyFailed) {
    // The store is set up, and then cannot give its products.
    store.once(StoreExtension::SETUP_SUCCESS, &caller, [this] { store.setOutcome(SandboxOutcome::Fail); });
    open();
    EXPECT_EQ(alert(), "The store is not available.");
    closeAlert();
    EXPECT_THAT(takeErrors(), HasSubstr("productFailed"));
    // The store works again, but this popup asked for the products when it opened and still has
    // none. Closing it and opening another asks anew.
    store.setOutcome(SandboxOutcome::Succeed);
    EXPECT_EQ(buy(), NO_STORE);
    popup->child("close-button").bubble(Event::TRIGGERED);

    open();
    EXPECT_EQ(buy(), "");
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].at(0).productId, "25000_pellamor_coins");
}

TEST_F(Store, CanBeClosedWhenThePacksDoNotCome) {
    // The packs come from the server's payment endpoint. An error status and an unreadable body
    // must both end in the same alert, with a close button that works.
    for (const auto fault : {server::Fault::Status500, server::Fault::Garbage}) {
        probe.setFault("payment", fault);
        open();
        EXPECT_EQ(alert(), NO_STORE);
        closeAlert();
        popup->child("close-button").bubble(Event::TRIGGERED);
        EXPECT_TRUE(popup->isDisposed());
    }
}

struct WebStore : Store {
    WebStore() : Store(Profile::Web) {}
};

TEST_F(WebStore, PaysThroughThePage) {
    // The Facebook connection and the login come before the popup opens, since the web purchase
    // goes through the page.
    SandboxFacebook::install().connectAs();
    logIn({.coins = 5, .facebook = true});
    open();
    SandboxPage::install().setOutcome(SandboxOutcome::Fail);
    EXPECT_EQ(buy(), "Facebook error: The payment was declined.");
    SandboxPage::install().setOutcome(SandboxOutcome::Cancel);
    EXPECT_EQ(buy(), "");
    // Here cancelling closes the popup with nothing handed over, unlike on Android, so the next
    // purchase needs a new one.
    EXPECT_TRUE(popup->isDisposed() && handedOver.empty());

    open();
    SandboxPage::install().setOutcome(SandboxOutcome::Succeed);
    buy();
    // Even without callbacks the redemption updates the user: 5 + 25000 = 25005.
    redeemPurchases(caller, handedOver.at(0), {}, {});
    settle();
    EXPECT_EQ(user->coins(), 25005);
}

}  // namespace
}  // namespace pellamor
