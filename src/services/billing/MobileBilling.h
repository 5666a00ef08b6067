#pragma once

#include "platform/extensions/StoreExtension.h"
#include "services/billing/Billing.h"

#include <deque>
#include <map>

namespace pellamor {

/// Sells the packs as consumable products of the device's store: buy, finish, consume, hand over.
class MobileBilling : public Billing {
public:
    void buyCoinsResponse(const Owner& owner, OnPurchases onPurchases, OnPayment onPayment) override;

    void setCoins(std::vector<CoinPack> packs) override;
    void setup() override;
    void buyCoin(int id) override;

    /// Of the last purchases that the store reported.
    int consumeAllBuys() override;
    int consumeAllProducts();

protected:
    static constexpr std::string_view STORE_ID_SUFFIX = "_pellamor_coins";

    virtual std::string_view idSuffix() const { return "_coins"; }
    /// Sets the store up in the way of its platform.
    virtual void setServiceType(StoreExtension& store);

private:
    /// Consumptions that were asked for together, and the purchases to hand over when the last is answered.
    struct Consumption {
        std::vector<PurchaseInfo> purchases;
        std::size_t unanswered = 0;
        bool hasSucceeded = false;
    };

    std::string productIdOf(int coins) const;
    void listen();
    void requestProducts();
    void waitForStore(int id);
    int consume(const std::vector<std::string>& productIds, std::vector<PurchaseInfo> purchases);

    void onSetUp();
    void onProductsLoaded(const Event& event);
    void onPurchased(const Event& event);
    void onCancelled(const Event& event);
    void onPurchaseFailed(const Event& event);
    void onConsumeAnswered(const Event& event);
    void onFailure(const Event& event);
    void onNotice(const Event& event);

    StoreExtension* _store = nullptr;  // lives as long as the run
    OnPurchases _onPurchases;
    bool _isSetUp = false;
    bool _areProductsLoaded = false;
    bool _areProductsAsked = false;  ///< and not yet answered
    int _notReadyCount = 0;
    std::map<std::string, int> _coinsByProduct;
    std::vector<StoreProduct> _products;
    PurchaseRequest _lastRequest;
    std::vector<PurchaseInfo> _lastPurchases;
    std::deque<Consumption> _consumptions;
};

}  // namespace pellamor
