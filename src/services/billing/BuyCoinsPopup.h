#pragma once

#include "platform/display/Sprite.h"
#include "platform/extensions/PurchaseInfo.h"

namespace pellamor {

class List;
struct CoinPack;
struct PaymentAnswer;

/// The coin store's screen: it lists the packs, starts a purchase, and hands what was bought to the root scene.
/// It takes the loading spinner down once the packs have come, or failed to.
class BuyCoinsPopup : public Sprite {
public:
    using CloseCallback = std::function<void(BuyCoinsPopup&)>;
    using ConsumePurchases = std::function<void(const std::vector<PurchaseInfo>&)>;

    BuyCoinsPopup();
    void init();

    const CloseCallback& closeCallback() const { return _closeCallback; }
    void setCloseCallback(CloseCallback callback) { _closeCallback = std::move(callback); }
    /// Called after the popup has closed; on the web, with an empty list.
    const ConsumePurchases& consumePurchases() const { return _consumePurchases; }
    void setConsumePurchases(ConsumePurchases callback) { _consumePurchases = std::move(callback); }

private:
    void close();
    void showPacks(const std::vector<CoinPack>& packs);
    void onBuyTriggered(const Event& event);
    void onMobileAnswer(const std::vector<PurchaseInfo>& purchases);
    void onWebAnswer(const PaymentAnswer& answer);
    void showError(const std::string& message);

    List* _list = nullptr;
    CloseCallback _closeCallback;
    ConsumePurchases _consumePurchases;
};

}  // namespace pellamor
