/*
 * Draws one store row and edits the quantity in the `StoreItem` behind it. `commitData()` stores
 * the entry, fills in its texts and icon, and ends in `changeQuantity()`, which the two buttons
 * also use. Every change goes through that method, so the entry, the displayed quantity, the row's
 * price and the bubbled event stay in step.
 */
#include "frame/popups/tavorin/TavorinPowerUpItemRenderer.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Coins.h"
#include "frame/popups/tavorin/RowPicture.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/items/ItemCategories.h"

namespace pellamor {
namespace {

constexpr Point ICON_POSITION{6, 4};
constexpr float NAME_FONT_SIZE = 16;
constexpr float DESCRIPTION_FONT_SIZE = 12;

}  // namespace

void TavorinPowerUpItemRenderer::unBlockItem() {
    setAlpha(1);
    if (DisplayObject* padlock = findChild("locker_img")) {
        removeChild(*padlock);
    }
    bindButtons();
}

void TavorinPowerUpItemRenderer::initialize() {
    _powerUpTitle = &child<TextField>("title");
    _powerUpDescription = &child<TextField>("description");
    _powerUpQuantityDisplay = &child<TextField>("quantity");
    _powerUpTotalValue = &child<TextField>("price");
    bindButtons();
}

void TavorinPowerUpItemRenderer::commitData(StoreItem* const& entry) {
    _entry = entry;
    describe(*entry->item);
    showIcon(*entry->item);
    // A step of 0 keeps a quantity that is not negative, yet writes both numbers for the new entry
    // and sends the event.
    changeQuantity(0);
}

void TavorinPowerUpItemRenderer::bindButtons() {
    child("remove_button").on(Event::TRIGGERED, this, &TavorinPowerUpItemRenderer::lowerQuantity);
    child("add_button").on(Event::TRIGGERED, this, &TavorinPowerUpItemRenderer::raiseQuantity);
}

void TavorinPowerUpItemRenderer::describe(const Item& offered) {
    TextField& description = *_powerUpDescription;
    // Rows are reused, and this one may still follow the key of its last item.
    LocalizationProvider::disposeTextField(description);

    // For this category the title is fixed and the item's name takes the description's place, in
    // the larger font. The other branch has to set the font size back, since the same row may show
    // either kind.
    if (offered.category == item_category::MANUAL_DAUB) {
        _powerUpTitle->setText("Manual Daub");
        description.setFontSize(NAME_FONT_SIZE);
        description.setText(offered.name);
        return;
    }
    _powerUpTitle->setText(offered.category == item_category::BINGO_PEXMILL ? "Bingo Pexmill " + offered.name
                                                                            : offered.name);
    description.setFontSize(DESCRIPTION_FONT_SIZE);
    // These two categories get their text looked up once as a plain string; the others are bound
    // to their key through the provider, which is why the field is released first.
    if (offered.category == item_category::BINGO_PEXMILL || offered.category == item_category::PEXMILL_ON_BINGO) {
        description.setText(LocalizationProvider::getLocalizedString(offered.description));
    } else {
        description.setText("");
        LocalizationProvider::setTextfield(description, offered.description);
        LocalizationProvider::setDynamicTextField(description);
    }
}

void TavorinPowerUpItemRenderer::showIcon(const Item& offered) {
    const Texture picture = library()->findTexture("items/store_" + offered.underscoredName());
    // The image is created on the first item that has a picture. A row that has had none so far
    // stays without one.
    if (picture && !_powerUpIcon) {
        _powerUpIcon = &add<Image>(picture);
        _powerUpIcon->setPosition(ICON_POSITION);
    }
    if (_powerUpIcon) {
        // Also runs when `picture` is empty, so that a reused row does not go on showing the icon
        // of its last item.
        showTexture(*_powerUpIcon, picture);
    }
}

void TavorinPowerUpItemRenderer::changeQuantity(int step) {
    // Never falls below zero: from 1, a step of -1 gives 0, and another one leaves it at 0. There
    // is no upper limit here; the popup's buy button checks what the player can afford.
    _entry->quantity = std::max(_entry->quantity + step, 0);
    _powerUpQuantityDisplay->setText(std::to_string(_entry->quantity));
    _powerUpTotalValue->setText(std::to_string(multiplyCoins(_entry->item->price, _entry->quantity)));
    bubble(EVENT_ON_CHANGED, _entry);
}

}  // namespace pellamor
