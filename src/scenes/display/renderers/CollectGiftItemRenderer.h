#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "scenes/display/renderers/RowRecords.h"

namespace pellamor {

class ImageLoader;
class TextField;

/// A received gift. Only its collect button takes taps; that `Event::TRIGGERED` bubbles up to the list.
class CollectGiftItemRenderer : public ListRowOf<AppRequest>, public LibraryUser {
protected:
    void initialize() override;
    void commitData(const AppRequest& entry) override;

private:
    ImageLoader* _picture = nullptr;
    TextField* _senderName = nullptr;
    TextField* _giftName = nullptr;
};

}  // namespace pellamor
