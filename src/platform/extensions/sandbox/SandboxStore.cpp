/*
 * Answers store requests with queued events in place of a real transaction. The outcome is settled
 * during the call, from cancels() and fails(), and goes out through dispatchLater. makePurchase
 * queues PURCHASING and then one outcome, while setup, getProducts and consumePurchase share
 * answer() to choose between their two events. Only an approval draws a transaction id, which
 * moves on a counter kept in persistent storage.
 */
#include "platform/extensions/sandbox/SandboxStore.h"

#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/storage/PersistentStore.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"SandboxStore"};
constexpr const char* FAILURE = "The store is not available.";

/// Drawn for show, so that a seeded run can be repeated, after the count of the device's earlier purchases, so that an
/// id never comes again on the same files, where the server keeps the ones that it has seen.
std::string newTransactionId() {
    constexpr std::string_view COUNT_KEY = "purchases";
    PersistentStore store("sandbox_store");
    // A missing key counts as 0, so the first id starts with 00000000. Text that does not start
    // with a number would make stoull throw.
    const std::uint64_t count = std::stoull(store.get(COUNT_KEY).value_or("0"));
    // The raised count is stored and flushed before the id is handed out, so that a run that stops
    // right afterwards does not use the same count again.
    store.set(std::string(COUNT_KEY), std::to_string(count + 1));
    store.flush();
    // next() has to stay below 1 for the product to fit 32 bits: 0.5 becomes 80000000 in hex.
    const auto draw = [] { return static_cast<std::uint32_t>(decorRandom().next() * 0x1p32); };
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", count, draw(), draw(), draw());
}

}  // namespace

PurchaseInfo SandboxStore::approve(const PurchaseRequest& request) {
    PurchaseInfo purchase{.productId = request.productId, .quantity = request.quantity};
    purchase.transactionId = newTransactionId();
    purchase.transactionReceipt = fmt::format("sandbox-receipt.{}.{}", request.productId, purchase.transactionId);
    purchase.signature = "sandbox-signature";
    purchase.transactionState = PurchaseInfo::STATE_PURCHASED;
    purchase.transactionTimestamp = wallClock().epochMillis();
    purchase.transactionDate += std::chrono::milliseconds(purchase.transactionTimestamp);
    return purchase;
}

void SandboxStore::useGooglePlayBilling() {
    LOG.info("Standing in for Google Play");
}

void SandboxStore::setup(const std::optional<std::string>& key) {
    LOG.info("Set up {0} a key", key ? "with" : "without");
    answer(SETUP_SUCCESS, SETUP_FAILURE);
}

void SandboxStore::getProducts(const std::vector<std::string>& productIds) {
    // Cleared whatever the outcome, so a failed request leaves activeProducts() empty rather than
    // showing the earlier list.
    _products.clear();
    if (!fails()) {
        for (const std::string& id : productIds) {
            _products.push_back({.id = id, .title = id, .price = 0, .currencyCode = "USD"});
        }
    }
    answer(PRODUCTS_LOADED, PRODUCTS_FAILED, {.products = _products});
}

bool SandboxStore::makePurchase(const PurchaseRequest& request) {
    if (!_canMakePayments) {
        return false;
    }
    PurchaseInfo purchase{.productId = request.productId, .quantity = request.quantity};
    purchase.transactionState = PurchaseInfo::STATE_PURCHASING;
    // The event takes a copy, so the state changes below do not reach back into the queued
    // PURCHASING.
    dispatchLater(PURCHASING, StoreNews{.purchases = {purchase}});
    if (cancels()) {
        purchase.transactionState = PurchaseInfo::STATE_CANCELLED;
        dispatchLater(PURCHASE_CANCELLED, StoreNews{.purchases = {purchase}});
    } else if (fails()) {
        purchase.transactionState = PurchaseInfo::STATE_FAILED;
        purchase.error = "The purchase was declined.";
        dispatchLater(PURCHASE_FAILED, StoreNews{.message = FAILURE, .purchases = {purchase}});
    } else {
        LOG.info("Approved {0}; nothing is charged", request.productId);
        dispatchLater(PURCHASE_SUCCESS, StoreNews{.purchases = {approve(request)}});
    }
    // True means that the purchase was started, also when a cancel or a failure is already queued.
    return true;
}

void SandboxStore::finishPurchase(const PurchaseInfo& purchase) {
    LOG.info("Finished {0}", purchase.productId);
}

void SandboxStore::consumePurchase(const PurchaseRequest& request) {
    LOG.info("Consuming {0}", request.productId);
    answer(CONSUME_SUCCESS, CONSUME_FAILED);
}

// On failure the given news is dropped, so the failure event carries the message and nothing else.
void SandboxStore::answer(EventType success, EventType failure, StoreNews news) {
    if (fails()) {
        dispatchLater(failure, StoreNews{.message = FAILURE});
    } else {
        dispatchLater(success, std::move(news));
    }
}

}  // namespace pellamor
