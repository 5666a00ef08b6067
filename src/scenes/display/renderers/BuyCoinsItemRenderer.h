#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "scenes/display/renderers/RowRecords.h"

namespace pellamor {

class Image;
class TextField;

/// A pack of the coin store. Only its buy button takes taps; that `Event::TRIGGERED` bubbles up to the list.
class BuyCoinsItemRenderer : public ListRowOf<CoinPack>, public LibraryUser {
protected:
    void initialize() override;
    void commitData(const CoinPack& entry) override;

private:
    Image* _background = nullptr;
    DisplayObject* _offerBadge = nullptr;
    DisplayObject* _mostPopular = nullptr;
    DisplayObject* _bestValue = nullptr;
    TextField* _amount = nullptr;
    TextField* _price = nullptr;
};

}  // namespace pellamor
