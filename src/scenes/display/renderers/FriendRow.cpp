#include "scenes/display/renderers/FriendRow.h"

#include "core/utils/Utils.h"
#include "platform/controls/ImageLoader.h"
#include "platform/text/TextField.h"

namespace pellamor {

void FriendRow::initialize() {
    _normalBox = &child("box_normal");
    _selectedBox = &child("box_selected");
    _selectedBox->setVisible(false);
    _picture = &child<ImageLoader>("user_picture");
    _picture->setSize({_pictureSide, _pictureSide});
    _friendName = &child<TextField>("user_name");
    setSize(_normalBox->bounds().size());
}

void FriendRow::commitData(const Friend& entry) {
    _normalBox->setVisible(!isSelected());
    _selectedBox->setVisible(isSelected());
    // Also when it is empty: a reused row must not keep the face of the friend it showed before.
    _picture->setSource(entry.pictureUrl);
    _friendName->setText(Utils::abbreviateName(entry.name));
}

}  // namespace pellamor
