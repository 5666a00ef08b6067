#pragma once

#include "platform/Runtime.h"
#include "platform/extensions/PurchaseInfo.h"
#include "scenes/display/renderers/RowRecords.h"

namespace pellamor {

struct PaymentAnswer;

/// The app's one coin store. This class is the web's, where the hosting page takes the payment.
class Billing : public Owner {
public:
    using OnPurchases = std::function<void(const std::vector<PurchaseInfo>&)>;
    using OnPayment = std::function<void(const PaymentAnswer&)>;
    using OnError = std::function<void(const std::string& message)>;

    /// Makes a store of that class the app's.
    template <std::derived_from<Billing> Store, class... Args>
    static Billing& create(Args&&... args) {
        return Runtime::current().provide<Billing>(make<Store>(std::forward<Args>(args)...));
    }
    /// Null until one is created.
    static Billing* instance();

    /// As the server's pack list names it.
    virtual std::string_view platform() const { return "facebook"; }

    /// A device's store answers with purchases, the page with a payment. Each handler replaces the one before it.
    virtual void buyCoinsResponse(const Owner& owner, OnPurchases onPurchases, OnPayment onPayment);
    void showErrorMessage(const Owner& owner, OnError onErrorMessage);

    virtual void setCoins(std::vector<CoinPack> packs) { _packs = std::move(packs); }
    virtual void setup() {}
    /// Buys the pack of that many coins.
    virtual void buyCoin(int id);
    /// Gives the coins of what it has consumed.
    virtual int consumeAllBuys() { return 0; }

protected:
    std::vector<CoinPack> _packs;
    OnError _onError;
};

}  // namespace pellamor
