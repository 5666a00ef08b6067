#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "services/items/Item.h"

namespace pellamor {

class Image;
class TextField;

/// A row of the power-up store. Its buttons change the store's own entry.
class TavorinPowerUpItemRenderer : public ListRowOf<StoreItem*>, public LibraryUser {
public:
    /// Bubbles, carrying the `StoreItem*`, when the quantity changes and when the row takes an entry.
    static constexpr EventType EVENT_ON_CHANGED = "onChanged";

    /// Makes the row opaque and takes its padlock off.
    void unBlockItem();

protected:
    void initialize() override;
    void commitData(StoreItem* const& entry) override;

private:
    void bindButtons();
    void describe(const Item& offered);
    void showIcon(const Item& offered);
    void lowerQuantity() { changeQuantity(-1); }
    void raiseQuantity() { changeQuantity(1); }
    void changeQuantity(int step);

    StoreItem* _entry = nullptr;
    Image* _powerUpIcon = nullptr;
    TextField* _powerUpTitle = nullptr;
    TextField* _powerUpDescription = nullptr;
    TextField* _powerUpQuantityDisplay = nullptr;
    TextField* _powerUpTotalValue = nullptr;
};

}  // namespace pellamor
