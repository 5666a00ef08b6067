/*
 * Runs a purchase through the device's store extension, from set-up to consumption. setCoins()
 * triggers the set-up, whose success asks for the products, and buyCoin() waits until both are
 * done. A purchase is then recorded, finished and consumed, and the popup's handler hears of it
 * once the store has answered the consumption. Subclasses supply the id suffix and the set-up
 * call. The handlers share the readiness flags, the last request, the last purchases and a queue
 * of consumptions awaiting answers.
 */
#include "services/billing/MobileBilling.h"

#include "core/utils/Coins.h"
#include "platform/log/Logger.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/billing/KeptPurchases.h"
#include "services/net/Masking.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellamor {
namespace {

constexpr Logger LOG{"MobileBilling"};
constexpr double RETRY_SECONDS = 1;
constexpr int MAX_NOT_READY = 2;

void reportSale(const PurchaseInfo& purchase, const std::vector<StoreProduct>& products) {
    // Price, title and currency come from the store's product, because the purchase only names its
    // id. Without a matching product there is nothing to report but the log line.
    const auto product = std::ranges::find(products, purchase.productId, &StoreProduct::id);
    if (product == products.end()) {
        LOG.error("The product {0} is not registered in the store extension", purchase.productId);
        return;
    }
    Analytics::trackTransaction(
        {purchase.transactionId, purchase.developerPayload, product->price, 0, 0, product->currencyCode});
    Analytics::trackItem({purchase.transactionReceipt, purchase.developerPayload, "Coins", product->title,
                          purchase.quantity, product->price, product->currencyCode});
    LOG.info("Sold {0} of {1}", purchase.quantity, purchase.productId);
}

}  // namespace

void MobileBilling::buyCoinsResponse(const Owner& owner, OnPurchases onPurchases, OnPayment /*onPayment*/) {
    // Only the purchases handler is kept, since a device's store never answers with a payment.
    _onPurchases = owner.guard(std::move(onPurchases));
}

void MobileBilling::setCoins(std::vector<CoinPack> packs) {
    Billing::setCoins(std::move(packs));
    // Reads the member, because the parameter has just been moved from. The map leads back from a
    // product id to its coins, which consume() needs: a pack of 500 is filed under "500" plus the
    // suffix.
    for (const CoinPack& pack : _packs) {
        _coinsByProduct[productIdOf(pack.currentAmount)] = pack.currentAmount;
    }
    // A list of products that failed is asked for again, as a set-up that failed is, or the store stays closed.
    if (_isSetUp && !_areProductsLoaded && !_areProductsAsked) {
        requestProducts();
    }
    // Returns at once when the store is already set up, and otherwise tries again, so each new
    // list of packs is also a new attempt.
    setup();
}

void MobileBilling::setup() {
    if (_isSetUp) {
        return;
    }
    _store = supportedExtension<StoreExtension>();
    if (!_store) {
        LOG.error("In-app billing is not supported by this device");
        return;
    }
    LOG.info("Can make payments: {0}; version {1}", _store->canMakePayments(), _store->version());
    // Listening comes before the set-up call, or an answer that arrives during that call would be
    // missed.
    listen();
    setServiceType(*_store);
}

void MobileBilling::setServiceType(StoreExtension& /*store*/) {
    // Reached only when a subclass does not override it. Every store needs its own way to start
    // the set-up.
    throw std::logic_error("ServiceType Missing Implementation");
}

void MobileBilling::listen() {
    using Store = StoreExtension;
    // Registers one handler for several event types, which saves repeating the store and the
    // receiver.
    const auto hear = [this](std::initializer_list<EventType> types, auto handler) {
        for (const EventType type : types) {
            _store->on(type, this, handler);
        }
    };
    hear({Store::SETUP_SUCCESS}, &MobileBilling::onSetUp);
    hear({Store::PRODUCTS_LOADED}, &MobileBilling::onProductsLoaded);
    hear({Store::PURCHASE_SUCCESS, Store::PURCHASE_RESTORED, Store::PURCHASE_REFUNDED}, &MobileBilling::onPurchased);
    hear({Store::PURCHASE_CANCELLED}, &MobileBilling::onCancelled);
    hear({Store::PURCHASE_FAILED}, &MobileBilling::onPurchaseFailed);
    hear({Store::SETUP_FAILURE, Store::PRODUCTS_FAILED, Store::PRODUCT_INVALID, Store::CONSUME_FAILED},
         &MobileBilling::onFailure);
    // CONSUME_FAILED is also in the list above: onFailure() passes on its message, while this
    // handler counts it as an answer. Without the second registration a batch with a failure would
    // never be complete.
    hear({Store::CONSUME_SUCCESS, Store::CONSUME_FAILED}, &MobileBilling::onConsumeAnswered);
    hear({Store::PURCHASING, Store::PURCHASES_UPDATED, Store::RESTORE_SUCCESS, Store::RESTORE_FAILED,
          Store::RECEIPT_REFRESH_SUCCESS, Store::RECEIPT_REFRESH_FAILED},
         &MobileBilling::onNotice);
}

std::string MobileBilling::productIdOf(int coins) const {
    // The one place where product ids are built. The request for products, the purchase and the
    // coin map all rely on getting the same text for the same amount.
    return fmt::format("{}{}", coins, idSuffix());
}

void MobileBilling::onSetUp() {
    _isSetUp = true;
    requestProducts();
}

void MobileBilling::requestProducts() {
    std::vector<std::string> ids;
    for (const CoinPack& pack : _packs) {
        ids.push_back(productIdOf(pack.currentAmount));
    }
    LOG.info("getProducts {0}", fmt::format("{}", fmt::join(ids, ",")));
    // Stays true until the products arrive or the request fails, and keeps setCoins() from asking
    // again in the meantime.
    _areProductsAsked = true;
    _store->getProducts(ids);
}

void MobileBilling::onProductsLoaded(const Event& event) {
    _areProductsAsked = false;
    // Replaces the earlier list as a whole.
    _products = event.data<StoreNews>().products;
    LOG.info("productsLoaded {0}", _products.size());
    for (std::size_t index = 0; index < _products.size(); ++index) {
        LOG.info("{0} -> \"{1}\"", index, _products[index].id);
    }
    _areProductsLoaded = true;
}

void MobileBilling::buyCoin(int id) {
    LoaderIcon::getInstance().startLoading();
    // The store must be set up and its products known before a purchase can start. waitForStore()
    // may come back to this method, which then checks both again.
    if (!_isSetUp || !_areProductsLoaded) {
        waitForStore(id);
        return;
    }
    _notReadyCount = 0;
    // Remembered beyond this call, because the answer that a product is already owned is turned
    // into a purchase from this request.
    _lastRequest = {productIdOf(id)};
    LOG.info("buyCoin {0}", _lastRequest.productId);
    const bool hasStarted = _store->makePurchase(_lastRequest);
    LOG.info("makePurchase success request: {0} {1}", _lastRequest.productId, hasStarted);
    if (!hasStarted) {
        // A purchase that would not start is taken as a sign that the products need loading again.
        // The player is told, and the popup's error handler takes down the spinner started above.
        requestProducts();
        callIfSet(_onError, "A Network error has ocurred, please, try again in a few minutes");
    }
}

void MobileBilling::waitForStore(int id) {
    LOG.info("Trying to buy {0} store not ready yet, {1} {2}", id, _isSetUp, _areProductsLoaded);
    // With a limit of 2, the first call raises the count to 1 and tries again after a second; if
    // the store is still not ready, the count reaches 2 and the error is shown. A purchase that
    // finds the store ready sets the count back to 0.
    if (++_notReadyCount >= MAX_NOT_READY) {
        callIfSet(_onError, "Could not connect on store to make purchases.");
    } else {
        delay(RETRY_SECONDS, [this, id] { buyCoin(id); });
    }
}

void MobileBilling::onPurchased(const Event& event) {
    _lastPurchases = event.data<StoreNews>().purchases;
    // Once they are finished and consumed, ours is the only record of them.
    KeptPurchases::instance().keep(_lastPurchases);
    for (const PurchaseInfo& purchase : _lastPurchases) {
        _store->finishPurchase(purchase);
    }
    // With no purchases nothing will be consumed, so no consumption answer would come to take the
    // spinner down.
    if (_lastPurchases.empty()) {
        LoaderIcon::getInstance().finishLoading();
    }
    consumeAllBuys();
}

void MobileBilling::onCancelled(const Event& event) {
    const auto& news = event.data<StoreNews>();
    LOG.error("purchaseCancelled {0}", news.message);
    LoaderIcon::getInstance().finishLoading();
    for (const PurchaseInfo& purchase : news.purchases) {
        // Cancelled purchases are finished too, but they are neither recorded nor consumed.
        _store->finishPurchase(purchase);
        LOG.info("Could not buy this purchase: {0}, {1}", masked(purchase.originalMessage), purchase.productId);
    }
}

void MobileBilling::onPurchaseFailed(const Event& event) {
    const auto& news = event.data<StoreNews>();
    // A single purchase brings its own error text. With none or several, the message of the event
    // is used.
    const std::string& message = news.purchases.size() == 1 ? news.purchases.front().error : news.message;
    LOG.error("purchaseFailed {0}", message);
    LoaderIcon::getInstance().finishLoading();
    if (news.errorCode != StoreExtension::ALREADY_OWNED) {
        callIfSet(_onError, message);
        return;
    }
    // A product the player already owns counts as bought. The event is not relied on for the
    // purchase, so one is made from the last request, with only the product, the quantity and the
    // state filled in.
    PurchaseInfo owned{.productId = _lastRequest.productId, .quantity = _lastRequest.quantity};
    owned.transactionState = PurchaseInfo::STATE_PURCHASED;
    // Set before the handler runs, so that a handler calling consumeAllBuys() finds this purchase.
    _lastPurchases = {owned};
    callIfSet(_onPurchases, std::vector{owned});
    _store->finishPurchase(owned);
}

int MobileBilling::consumeAllBuys() {
    std::vector<std::string> ids;
    std::ranges::transform(_lastPurchases, std::back_inserter(ids), &PurchaseInfo::productId);
    return consume(ids, _lastPurchases);
}

int MobileBilling::consumeAllProducts() {
    std::vector<std::string> ids;
    std::ranges::transform(_products, std::back_inserter(ids), &StoreProduct::id);
    // No purchases go along, so the answers report no sale, and the purchases handler gets an
    // empty list.
    return consume(ids, {});
}

int MobileBilling::consume(const std::vector<std::string>& productIds, std::vector<PurchaseInfo> purchases) {
    if (productIds.empty()) {
        return 0;
    }
    // Queued before the store is called, so that an answer arriving during the loop finds its
    // batch. The batch expects one answer for each product id.
    _consumptions.push_back({std::move(purchases), productIds.size()});
    int total = 0;
    for (const std::string& id : productIds) {
        _store->consumePurchase({id});
        // A product that matches no known pack adds 0. The total is worked out from the requests,
        // before the store has confirmed any of them.
        total = addCoins(total, _coinsByProduct[id]);
    }
    return total;
}

void MobileBilling::onConsumeAnswered(const Event& event) {
    if (_consumptions.empty()) {
        return;
    }
    // Answers are matched to batches by order alone: each one counts towards the oldest batch. For
    // a batch of three products the counter goes 3, 2, 1, 0, and only the last answer goes past
    // the check below.
    Consumption& oldest = _consumptions.front();
    if (event.type() == StoreExtension::CONSUME_SUCCESS) {
        LOG.info("consumeSuccess {0}", event.data<StoreNews>().message);
        oldest.hasSucceeded = true;
    }
    if (--oldest.unanswered > 0) {
        return;
    }
    // Moved out and removed from the queue before any handler is called. The reference ends with
    // the pop, and a handler may start another consumption that changes the queue.
    const Consumption done = std::move(oldest);
    _consumptions.pop_front();
    LoaderIcon::getInstance().finishLoading();
    if (done.hasSucceeded) {
        for (const PurchaseInfo& purchase : done.purchases) {
            // Looks the product up in the store's active list, not in the copy taken when the
            // products were loaded.
            reportSale(purchase, _store->activeProducts());
        }
        callIfSet(_onPurchases, done.purchases);
    }
}

void MobileBilling::onFailure(const Event& event) {
    const std::string& message = event.data<StoreNews>().message;
    if (event.type() == StoreExtension::SETUP_FAILURE) {
        LOG.error("In-app billing will not work: {0}", message);
    } else {
        LOG.error("{0} {1}", event.type(), message);
    }
    if (event.type() == StoreExtension::PRODUCTS_FAILED || event.type() == StoreExtension::PRODUCT_INVALID) {
        // Clearing the flag lets the next setCoins() ask for the products again.
        _areProductsAsked = false;
    }
    callIfSet(_onError, message);
}

// These events are only logged, and no flag or queue changes. When purchases come along, the first
// one stands for all of them in the log.
void MobileBilling::onNotice(const Event& event) {
    const auto& news = event.data<StoreNews>();
    if (news.purchases.empty()) {
        LOG.info("{0} {1}", event.type(), news.message);
    } else {
        LOG.info("{0} {1} {2}", event.type(), news.purchases.front().transactionState,
                 news.purchases.front().productId);
    }
}

}  // namespace pellamor
