/*
 * Fills the shared friend row, then shows or hides its picture, so a later friend with a picture
 * gets it back.
 */
#include "scenes/display/renderers/TavorinInviteFriendsRenderer.h"

#include "platform/controls/ImageLoader.h"

namespace pellamor {

namespace {

constexpr float PICTURE_SIDE = 34;

}  // namespace

TavorinInviteFriendsRenderer::TavorinInviteFriendsRenderer() : FriendRow(PICTURE_SIDE) {}

void TavorinInviteFriendsRenderer::commitData(const Friend& entry) {
    FriendRow::commitData(entry);
    picture().setVisible(!entry.pictureUrl.empty());
}

}  // namespace pellamor
