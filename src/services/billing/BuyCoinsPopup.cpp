/*
 * Loads the coin packs from the server, shows them in a list and passes the chosen one to the
 * run's store. The constructor registers the answer handlers with the store, and init() then
 * requests the packs, so the handlers are in place before anything can be bought. A successful
 * purchase closes the popup and goes on to the consume callback, while errors end in the alert
 * dialog.
 */
#include "services/billing/BuyCoinsPopup.h"

#include "core/Config.h"
#include "platform/controls/List.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/billing/Billing.h"
#include "services/facebook/FacebookMessages.h"
#include "services/facebook/PageDialogs.h"
#include "services/net/ServerCall.h"

#include <fmt/format.h>

namespace pellamor {
namespace {

constexpr Logger LOG{"BuyCoinsPopup"};

// Only the amount is required. The two flags are numbers that count as set above zero, so 1 gives
// true, and 0 or a missing key gives false.
CoinPack readPack(const Json& row) {
    return {json::required<int>(row, "current_amount"), json::get(row, "price", ""),
            json::get(row, "most_popular", 0) > 0, json::get(row, "best_offer", 0) > 0};
}

std::vector<CoinPack> readPacks(const Json& answer) {
    return json::list(answer, "data", readPack);
}

void alert(const std::string& message) {
    AlertDialog::getInstance().setMessage(message);
}

}  // namespace

BuyCoinsPopup::BuyCoinsPopup() {
    Billing* store = Billing::instance();
    // The popup is still built without a store; init() meets the same case and tells the player.
    if (!store) {
        LOG.error("Error on constructor: {0}!", "there is no store");
        return;
    }
    store->buyCoinsResponse(*this, guard(&BuyCoinsPopup::onMobileAnswer), guard(&BuyCoinsPopup::onWebAnswer));
    store->showErrorMessage(*this, guard(&BuyCoinsPopup::showError));
}

void BuyCoinsPopup::init() {
    child<Button>("close-button").on(Event::TRIGGERED, this, &BuyCoinsPopup::close);
    _list = &child<List>("coin_list");
    _list->on(Event::TRIGGERED, this, &BuyCoinsPopup::onBuyTriggered);

    // Shared by the two ways of ending without packs: a failed request and a missing store.
    const auto giveUp = [this] { showError("Could not connect on store to make purchases."); };
    if (const Billing* store = Billing::instance()) {
        const OnAnswer<std::vector<CoinPack>> onPacks = guard(&BuyCoinsPopup::showPacks);
        postForm(*this, fmt::format("payment/loadcoins/{}/?order=true", store->platform()), {},
                 readInto(readPacks, onPacks), [giveUp](const RequestFailure&) { giveUp(); });
    } else {
        LOG.error("Fail on buy coins init {0}", "there is no store");
        post(giveUp);
    }
}

void BuyCoinsPopup::close() {
    callIfSet(_closeCallback, *this);
}

void BuyCoinsPopup::showPacks(const std::vector<CoinPack>& packs) {
    LoaderIcon::getInstance().finishLoading();
    // No null check here: this runs only as the answer to the request in init(), which is sent
    // only when a store exists. The store gets the packs as well as the list, since a device's
    // store derives its product ids from them.
    Billing::instance()->setCoins(packs);
    _list->setItems(packs);
}

void BuyCoinsPopup::onBuyTriggered(const Event& event) {
    if (const auto* pack = _list->itemOf<CoinPack>(event)) {
        // The amount is copied out first, so nothing after the change of screen mode depends on
        // the list's item.
        const int coins = pack->currentAmount;
        leaveFullScreenOnWeb();
        Billing::instance()->buyCoin(coins);
    }
}

void BuyCoinsPopup::onMobileAnswer(const std::vector<PurchaseInfo>& purchases) {
    if (purchases.empty()) {
        return;
    }
    // The first purchase decides for the whole list. If it has neither an error nor the purchased
    // state, the popup stays open and nothing is handed on.
    const PurchaseInfo& first = purchases.front();
    if (!first.errorCode.empty()) {
        alert("Store error: " + first.error);
    } else if (first.transactionState == PurchaseInfo::STATE_PURCHASED) {
        close();
        callIfSet(_consumePurchases, purchases);
    }
}

void BuyCoinsPopup::onWebAnswer(const PaymentAnswer& answer) {
    // A cancelled payment is not shown as an error. It goes on to close the popup, whereas any
    // other error code leaves it open behind the alert.
    if (answer.errorCode && *answer.errorCode != PaymentAnswer::CANCELLED) {
        alert("Facebook error: " + answer.errorMessage);
        return;
    }
    close();
    if (answer.status == "completed") {
        Analytics::trackSegmentation("customer");
        // The page's answer carries no purchase records, hence the empty list.
        callIfSet(_consumePurchases, std::vector<PurchaseInfo>());
    } else if (answer.status == "initiated") {
        alert("Processing your request...");
    }
}

void BuyCoinsPopup::showError(const std::string& message) {
    alert(message);
    // The spinner may still be turning from init() or from a purchase the store has begun, and
    // both report their failures here.
    LoaderIcon::getInstance().finishLoading();
}

}  // namespace pellamor
