#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "scenes/display/renderers/RowRecords.h"

namespace pellamor {

class ImageLoader;
class TextField;

/// What the rows of the two friend lists share: a picture, a short name and a box that shows the selection.
class FriendRow : public ListRowOf<Friend>, public LibraryUser {
protected:
    explicit FriendRow(float pictureSide) : _pictureSide(pictureSide) {}

    ImageLoader& picture() const { return *_picture; }

    void initialize() override;
    void commitData(const Friend& entry) override;

private:
    float _pictureSide;
    DisplayObject* _normalBox = nullptr;
    DisplayObject* _selectedBox = nullptr;
    ImageLoader* _picture = nullptr;
    TextField* _friendName = nullptr;
};

}  // namespace pellamor
