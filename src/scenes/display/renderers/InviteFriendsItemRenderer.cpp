/*
 * Adds a pair of marker boxes to the friend row and swaps them with the selection.
 */
#include "scenes/display/renderers/InviteFriendsItemRenderer.h"

namespace pellamor {

namespace {

constexpr float PICTURE_SIDE = 70;

}  // namespace

InviteFriendsItemRenderer::InviteFriendsItemRenderer() : FriendRow(PICTURE_SIDE) {}

void InviteFriendsItemRenderer::initialize() {
    // The base looks up the children that its own commitData uses, so it must run too.
    FriendRow::initialize();
    _marker = &child("marker_box");
    _selectedMarker = &child("marker_box_selected");
    _selectedMarker->setVisible(false);
}

void InviteFriendsItemRenderer::commitData(const Friend& entry) {
    FriendRow::commitData(entry);
    // Both are set each time, so that exactly one shows.
    _marker->setVisible(!isSelected());
    _selectedMarker->setVisible(isSelected());
}

}  // namespace pellamor
