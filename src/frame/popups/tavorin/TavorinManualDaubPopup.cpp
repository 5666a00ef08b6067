/*
 * Lets the player choose a manual-daub power-up, or none, and then starts the game. `init()` binds
 * the controls, and `openPopup()` refills the list and starts the timer each time the popup is
 * shown. `play()` either starts at once with no item or first has `ItemList` use the chosen one,
 * in which case `onUsed()` starts the game after the answer.
 */
#include "frame/popups/tavorin/TavorinManualDaubPopup.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "frame/popups/tavorin/InventoryItemRenderer.h"
#include "frame/popups/tavorin/TavorinSounds.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/BaseButton.h"
#include "services/items/ItemCategories.h"
#include "services/items/ItemList.h"

namespace pellamor {

void TavorinManualDaubPopup::init() {
    _list = &child<List>("powerup_list");
    _playGameBtn = &child<BaseButton>("play_btn");
    _closeBtn = &child<BaseButton>("close_btn");
    _selectedItemTitle = &child<TextField>("lbl_selected_powerup_title");
    _selectedItemDescription = &child<TextField>("lbl_selected_powerup_description");

    _playGameBtn->on(Event::TRIGGERED, this, &TavorinManualDaubPopup::play);
    _closeBtn->on(Event::TRIGGERED, this, &TavorinManualDaubPopup::closePopup);
    _list->on(Event::CHANGE, this, &TavorinManualDaubPopup::showSelection);
    playEffect(OPEN_POPUP_SOUND);
}

void TavorinManualDaubPopup::openPopup() {
    // The user must be set before opening; there is no check for null here.
    std::vector<ItemUser> offered = InventoryItemRenderer::ownedBy(*_user);
    std::erase_if(offered, [](const ItemUser& owned) { return owned.item->category != item_category::MANUAL_DAUB; });
    _list->setItems(offered);

    setVisible(true);
    // `play()` leaves the buttons locked when it succeeds, so a popup that is shown again has to
    // unlock them.
    enableButtons(true);
    _timeIn.start();
    LocalizationProvider::localize();
}

void TavorinManualDaubPopup::closePopup() {
    _timeIn.log("manual_daub_powerups");
    requestClose();
}

void TavorinManualDaubPopup::showSelection() {
    const auto* selected = _list->selectedItem<ItemUser>();
    _selectedItemTitle->setText(selected ? selected->item->name : "");
    // Releases the field from the description set before, also when the selection is now empty and
    // nothing replaces it.
    LocalizationProvider::disposeTextField(*_selectedItemDescription);
    _selectedItemDescription->setText("");
    if (selected) {
        LocalizationProvider::setTextfield(*_selectedItemDescription, selected->item->description);
        LocalizationProvider::setDynamicTextField(*_selectedItemDescription);
    }
}

void TavorinManualDaubPopup::play() {
    // Locked until the request is answered, so one item cannot be spent by two quick taps. Only a
    // failure unlocks them here, and the player can then try again or close.
    enableButtons(false);
    const auto* selected = _list->selectedItem<ItemUser>();
    if (!selected) {
        startGame(nullptr);
        return;
    }
    ItemList::useItem(*this, *selected->item, guard(&TavorinManualDaubPopup::onUsed), [this](const RequestFailure&) {
        AlertDialog::getInstance().setMessage("Error when trying to use item.");
        enableButtons(true);
    });
}

void TavorinManualDaubPopup::onUsed(const ItemQuantity& left) {
    // The user's stock is brought up to date before the game starts with the item.
    ItemList::updateUserItems(*_user, {left});
    startGame(ItemList::getItem(left.itemId));
}

void TavorinManualDaubPopup::startGame(const ItemRef& powerUp) {
    callIfSet(_startGameCallback, powerUp);
    closePopup();
}

void TavorinManualDaubPopup::enableButtons(bool enabled) {
    _playGameBtn->setEnabled(enabled);
    _closeBtn->setEnabled(enabled);
}

}  // namespace pellamor
