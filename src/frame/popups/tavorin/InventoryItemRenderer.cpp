/*
 * Draws one owned power-up per cell, and selects from a user's items those that can be drawn.
 */
#include "frame/popups/tavorin/InventoryItemRenderer.h"

#include "frame/popups/tavorin/RowPicture.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/User.h"

namespace pellamor {

std::vector<ItemUser> InventoryItemRenderer::ownedBy(const User& user) {
    std::vector<ItemUser> owned(user.items().begin(), user.items().end());
    // Works on a copy, so the user's own items stay as they are. commitData reads the item without
    // a check and relies on entries without one being dropped here.
    std::erase_if(owned, [](const ItemUser& entry) { return !entry.item || entry.quantity <= 0; });
    return owned;
}

void InventoryItemRenderer::initialize() {
    _powerupImage = &child<Image>("powerup");
    _frameImage = &child<Image>("frame");
    _quantityTextField = &child<TextField>("quantity");
}

void InventoryItemRenderer::commitData(const ItemUser& owned) {
    showTexture(*_powerupImage, library()->findTexture("items/" + owned.item->underscoredName()));
    _quantityTextField->setText(std::to_string(owned.quantity));
    // The selection is read only when data is committed, so the frame changes with the next
    // commit.
    _frameImage->setTexture(library()->getTexture(isSelected() ? "items/pu_frame02" : "items/pu_frame01"));
}

}  // namespace pellamor
