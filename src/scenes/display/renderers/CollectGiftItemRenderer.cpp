/*
 * Shows a received request through three named children: the sender's picture, the sender's
 * shortened name and the message, which serves as the gift's name.
 */
#include "scenes/display/renderers/CollectGiftItemRenderer.h"

#include "core/utils/Utils.h"
#include "platform/controls/ImageLoader.h"
#include "platform/text/TextField.h"

namespace pellamor {

namespace {

constexpr Size PICTURE_SIZE{41, 41};

}  // namespace

void CollectGiftItemRenderer::initialize() {
    setTappable(false);
    _picture = &child<ImageLoader>("user_picture");
    _picture->setSize(PICTURE_SIZE);
    _senderName = &child<TextField>("user_name");
    _giftName = &child<TextField>("gift_name");
    // The row takes its size from its first child, so the order of children in the scene matters.
    setSize(childAt(0).bounds().size());
}

void CollectGiftItemRenderer::commitData(const AppRequest& entry) {
    _picture->setSource(entry.fromUrl);
    _senderName->setText(Utils::abbreviateName(entry.fromName));
    _giftName->setText(entry.message);
}

}  // namespace pellamor
