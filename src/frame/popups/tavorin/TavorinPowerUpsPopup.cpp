/*
 * Runs a basket over all items of the store. `init()` creates one `StoreItem` for each item and
 * gives the list pointers to them, so the rows edit the same entries that `updateTotal()` adds up
 * and `buy()` sends. `_isBuying` keeps the buy button locked during a request. A failure unlocks
 * the popup, while a success leads to closing it.
 */
#include "frame/popups/tavorin/TavorinPowerUpsPopup.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "frame/popups/tavorin/TavorinPowerUpItemRenderer.h"
#include "frame/popups/tavorin/TavorinSounds.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/BaseButton.h"
#include "services/items/ItemList.h"
#include "services/user/User.h"

namespace pellamor {

void TavorinPowerUpsPopup::init() {
    _closeButton = &child<BaseButton>("close_btn");
    _buyButton = &child<BaseButton>("buy_btn");
    _priceText = &child<TextField>("total_label");
    _closeButton->on(Event::TRIGGERED, this, &TavorinPowerUpsPopup::closePopup);
    _buyButton->on(Event::TRIGGERED, this, &TavorinPowerUpsPopup::buy);

    // The entries must all be in place before their addresses are taken, because a growing vector
    // may move them and leave the rows with dangling pointers.
    for (const ItemRef& item : ItemList::getItemList()) {
        _storeItemList.emplace_back(item);
    }
    std::vector<StoreItem*> rows;
    for (StoreItem& entry : _storeItemList) {
        rows.push_back(&entry);
    }
    List& list = child<List>("power_up_list");
    // Heard from before the rows are set, since a row also sends this event when it takes its
    // entry.
    list.on(TavorinPowerUpItemRenderer::EVENT_ON_CHANGED, this, &TavorinPowerUpsPopup::updateTotal);
    list.setItems(rows);
    updateTotal();
    playEffect(OPEN_POPUP_SOUND);
}

void TavorinPowerUpsPopup::setUser(User& user) {
    _user = &user;
    // Writes to the price text and the buy button, so `init()` must run before a user is set.
    updateTotal();
}

void TavorinPowerUpsPopup::updateTotal() {
    std::int64_t total = 0;
    for (const StoreItem& entry : _storeItemList) {
        // Widened before multiplying, so the product is computed in 64 bits. Two entries priced
        // 300 and 500, in quantities 2 and 1, add 600 and 500 to a total of 1100.
        total += std::int64_t{entry.item->price} * entry.quantity;
    }
    _priceText->setText(std::to_string(toCoins(total)));
    // An empty basket cannot be bought, and a total equal to the balance can. Without a user the
    // button stays locked, which is why `onBought()` may dereference `_user`.
    _buyButton->setEnabled(!_isBuying && _user && total > 0 && total <= _user->coins());
}

void TavorinPowerUpsPopup::buy() {
    setBuying(true);
    ItemList::buyItems(*this, _storeItemList, guard(&TavorinPowerUpsPopup::onBought),
                       guard(&TavorinPowerUpsPopup::onFailed));
}

void TavorinPowerUpsPopup::onBought(const BoughtItems& bought) {
    ItemList::updateUserItems(*_user, bought.items);
    bought.balance.apply();
    AlertDialog::getInstance().setMessage("Power Ups bought successfully!", guard(&TavorinPowerUpsPopup::closePopup));
    // Another alert may replace ours, and its callback with it.
    _closeButton->setEnabled(true);
}

void TavorinPowerUpsPopup::onFailed(const RequestFailure& failure) {
    AlertDialog::getInstance().setMessage(
        "Error during transaction\nYou have not been charged for this operation.\nError code: " +
        std::to_string(failure.errorId));
    // The alert keeps touches away until it is dismissed.
    setBuying(false);
}

void TavorinPowerUpsPopup::setBuying(bool buying) {
    _isBuying = buying;
    _closeButton->setEnabled(!buying);
    updateTotal();
}

}  // namespace pellamor
