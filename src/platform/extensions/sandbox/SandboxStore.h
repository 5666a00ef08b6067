#pragma once

#include "platform/extensions/StoreExtension.h"
#include "platform/extensions/sandbox/Sandbox.h"

namespace pellamor {

/// A store that has every product, approves every purchase and charges nothing. The local server takes its receipts.
class SandboxStore : public Sandbox<SandboxStore, StoreExtension> {
public:
    /// A new purchase, as `makePurchase` would report it.
    static PurchaseInfo approve(const PurchaseRequest& request);

    /// When false, it does not even start a purchase.
    void setCanMakePayments(bool can) { _canMakePayments = can; }
    bool canMakePayments() const override { return _canMakePayments; }
    std::string version() const override { return "sandbox"; }

    void useGooglePlayBilling() override;
    void setup(const std::optional<std::string>& key) override;

    void getProducts(const std::vector<std::string>& productIds) override;
    const std::vector<StoreProduct>& activeProducts() const override { return _products; }

    bool makePurchase(const PurchaseRequest& request) override;
    void finishPurchase(const PurchaseInfo& purchase) override;
    void consumePurchase(const PurchaseRequest& request) override;

private:
    void answer(EventType success, EventType failure, StoreNews news = {});

    std::vector<StoreProduct> _products;
    bool _canMakePayments = true;
};

}  // namespace pellamor
