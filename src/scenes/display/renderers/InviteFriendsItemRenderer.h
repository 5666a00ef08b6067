#pragma once

#include "scenes/display/renderers/FriendRow.h"

namespace pellamor {

/// A friend to invite or to send a gift to, with a box that is ticked while the row is selected.
class InviteFriendsItemRenderer : public FriendRow {
public:
    InviteFriendsItemRenderer();

protected:
    void initialize() override;
    void commitData(const Friend& entry) override;

private:
    DisplayObject* _marker = nullptr;
    DisplayObject* _selectedMarker = nullptr;
};

}  // namespace pellamor
