#pragma once

#include "platform/extensions/Extension.h"
#include "platform/extensions/PurchaseInfo.h"

#include <optional>

namespace pellamor {

struct StoreProduct {
    std::string id;
    std::string title;
    double price = 0;
    std::string currencyCode;
};

struct PurchaseRequest {
    std::string productId;
    int quantity = 1;
};

/// What every event of the store carries as its data.
struct StoreNews {
    std::string message = {};
    std::string errorCode = {};
    std::vector<PurchaseInfo> purchases = {};
    std::vector<StoreProduct> products = {};
};

/// The device's in-app purchases.
class StoreExtension : public Extension {
public:
    static constexpr EventType SETUP_SUCCESS = "setupSuccess";
    static constexpr EventType SETUP_FAILURE = "setupFailure";
    static constexpr EventType PRODUCTS_LOADED = "productsLoaded";
    static constexpr EventType PRODUCTS_FAILED = "productFailed";
    static constexpr EventType PRODUCT_INVALID = "productInvalid";
    static constexpr EventType PURCHASING = "purchasePurchasing";
    static constexpr EventType PURCHASE_SUCCESS = "purchaseSuccess";
    static constexpr EventType PURCHASE_RESTORED = "purchaseRestored";
    static constexpr EventType PURCHASE_REFUNDED = "purchaseRefunded";
    static constexpr EventType PURCHASE_CANCELLED = "purchaseCancelled";
    static constexpr EventType PURCHASE_FAILED = "purchaseFailed";
    static constexpr EventType PURCHASES_UPDATED = "purchasesUpdated";
    static constexpr EventType RESTORE_SUCCESS = "restoreSuccess";
    static constexpr EventType RESTORE_FAILED = "restoreFailed";
    static constexpr EventType CONSUME_SUCCESS = "consumeSuccess";
    static constexpr EventType CONSUME_FAILED = "consumeFailed";
    static constexpr EventType RECEIPT_REFRESH_SUCCESS = "receiptRefreshSuccess";
    static constexpr EventType RECEIPT_REFRESH_FAILED = "receiptRefreshFailed";

    /// Google Play's error code for a product that the player already owns.
    static constexpr std::string_view ALREADY_OWNED = "7";

    virtual bool canMakePayments() const = 0;
    virtual std::string version() const = 0;

    /// Before `setup`, on Android.
    virtual void useGooglePlayBilling() = 0;
    virtual void setup(const std::optional<std::string>& key) = 0;

    virtual void getProducts(const std::vector<std::string>& productIds) = 0;
    virtual const std::vector<StoreProduct>& activeProducts() const = 0;

    /// Whether the store has agreed to start it.
    virtual bool makePurchase(const PurchaseRequest& request) = 0;
    /// Closes the transaction.
    virtual void finishPurchase(const PurchaseInfo& purchase) = 0;
    /// Lets the product be bought again. Each call is answered by an event of its own, in order.
    virtual void consumePurchase(const PurchaseRequest& request) = 0;
};

}  // namespace pellamor
