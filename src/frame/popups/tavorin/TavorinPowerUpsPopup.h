#pragma once

#include "frame/popups/GamePopups.h"

namespace pellamor {

class BaseButton;
class List;
class TextField;
struct BoughtItems;
struct RequestFailure;

/// The power-up store: the player fills a basket and buys it in one request.
class TavorinPowerUpsPopup : public UserPopup {
public:
    void init();

    User* user() const { return _user; }
    void setUser(User& user) override;
    void closePopup() { requestClose(); }

private:
    void updateTotal();
    void buy();
    void onBought(const BoughtItems& bought);
    void onFailed(const RequestFailure& failure);
    void setBuying(bool buying);

    BaseButton* _closeButton = nullptr;
    BaseButton* _buyButton = nullptr;
    TextField* _priceText = nullptr;
    User* _user = nullptr;
    std::vector<StoreItem> _storeItemList;  // filled once: the rows point into it
    bool _isBuying = false;
};

}  // namespace pellamor
