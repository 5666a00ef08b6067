#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "services/user/ItemUser.h"

namespace pellamor {

class Image;
class TextField;
class User;

/// A cell that shows a power-up and how many of it the player owns.
class InventoryItemRenderer : public ListRowOf<ItemUser>, public LibraryUser {
public:
    /// The entries worth a cell: of items that the catalogue knows and the player has at least one of.
    static std::vector<ItemUser> ownedBy(const User& user);

protected:
    void initialize() override;
    void commitData(const ItemUser& owned) override;

private:
    Image* _powerupImage = nullptr;
    Image* _frameImage = nullptr;
    TextField* _quantityTextField = nullptr;
};

}  // namespace pellamor
