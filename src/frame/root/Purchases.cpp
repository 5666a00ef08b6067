/*
 * Redeems store purchases through the server and tells the player the outcome in an alert. Both
 * consumePurchases and consumeUnpaid go through consume, which waits for an active app, then send,
 * which asks the server, then thank if coins came of it. consumeUnpaid passes the redeemed
 * callback as onNothing as well; an answer leads either to onNothing or to thank, so the callback
 * does not run twice.
 */
#include "frame/root/Purchases.h"

#include "core/AppState.h"
#include "core/l10n/LocalizationProvider.h"
#include "frame/lobby/Lobby.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "services/billing/Redemption.h"
#include "services/user/User.h"

#include <fmt/format.h>

namespace pellamor {
namespace {

constexpr Logger LOG{"Purchases"};
constexpr double INACTIVE_RETRY_SECONDS = 1;

// A ruling means that nothing was charged. For other failures the status picks the text: 200 gives
// "purchase_unreadable", while 500, for example, gives "purchase_unanswered".
std::string failureMessage(const RequestFailure& failure) {
    constexpr int ANSWERED = 200;
    if (isRuling(failure)) {
        return "Fail during transaction. You have not been charged for this operation!";
    }
    // Otherwise the store has been paid, and the purchase is kept until the server has been heard to take it.
    return LocalizationProvider::getLocalizedString(failure.status == ANSWERED ? "purchase_unreadable"
                                                                               : "purchase_unanswered");
}

}  // namespace

void Purchases::consumeUnpaid() {
    LoaderIcon::getInstance().finishLoading();
    consume({}, _redeemedCallback);
}

void Purchases::consume(const std::vector<PurchaseInfo>& purchases, const Callback& onNothing) {
    if (!isAppActivated()) {
        // The lambda holds its own copies of the list and the callback, since the references may
        // be gone a second later. An app that is still inactive then waits another round.
        delay(INACTIVE_RETRY_SECONDS, [=, this] { consume(purchases, onNothing); });
        return;
    }
    AlertDialog::getInstance().setMessage("Processing your request...",
                                          guard([=, this] { send(purchases, onNothing); }));
    _user.setHasUnpaidProducts(false);
}

void Purchases::send(const std::vector<PurchaseInfo>& purchases, const Callback& onNothing) {
    LoaderIcon::getInstance().startLoading();
    const auto onDone = [this, onNothing](const Redemption& redemption) {
        LOG.info("onConsumePurchasesComplete {0}", redemption.answer);
        LoaderIcon::getInstance().finishLoading();
        // Without coins there is nothing to thank for. onNothing may be null here, as it is for
        // consumePurchases.
        if (redemption.totalCoins == 0) {
            callIfSet(onNothing);
        } else {
            thank(redemption);
        }
    };
    redeemPurchases(*this, purchases, onDone, [onNothing](const RequestFailure& failure) {
        if (!failure.text.empty()) {
            LOG.info("onConsumePurchasesComplete {0}", failure.text);
        }
        LoaderIcon::getInstance().finishLoading();
        AlertDialog::getInstance().setMessage(failureMessage(failure), onNothing);
    });
}

void Purchases::thank(const Redemption& redemption) {
    for (const Sale& sale : redemption.sales) {
        Analytics::trackTransaction(sale.transaction);
        Analytics::trackItem(sale.item);
        Analytics::finishTransaction();
    }
    // Copies the balance, because the redemption may be gone by the time the player dismisses the
    // alert. The callback comes last, so it finds the balance applied.
    const auto showCoins = [this, balance = redemption.balance] {
        _lobby.focusBalance();
        balance.apply();
        callIfSet(_redeemedCallback);
    };
    AlertDialog::getInstance().setMessage(fmt::format("Thank you!\nYou bought {} Coins!", redemption.totalCoins),
                                          guard(showCoins));
}

}  // namespace pellamor
