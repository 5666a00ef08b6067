/*
 * Finds the run's store, and implements the web purchase over the Facebook bridge: buyCoin() sends
 * the request, and the answer arrives through the callback that buyCoinsResponse() registered.
 */
#include "services/billing/Billing.h"

#include "services/facebook/FacebookBridge.h"

namespace pellamor {

Billing* Billing::instance() {
    return Runtime::current().find<Billing>();
}

void Billing::buyCoinsResponse(const Owner& owner, OnPurchases /*onPurchases*/, OnPayment onPayment) {
    FacebookBridge::addCallback(fb::BUY_COINS_RESPONSE, &owner, std::move(onPayment));
}

void Billing::showErrorMessage(const Owner& owner, OnError onErrorMessage) {
    // Kept for the stores derived from this class, which report their failures through it.
    _onError = owner.guard(std::move(onErrorMessage));
}

void Billing::buyCoin(int id) {
    FacebookBridge::call(fb::BUY_COIN, id);
}

}  // namespace pellamor
