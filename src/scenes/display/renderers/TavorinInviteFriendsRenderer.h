#pragma once

#include "scenes/display/renderers/FriendRow.h"

namespace pellamor {

/// The small friend row of the Tavorin games. It hides the picture of a friend who has none.
class TavorinInviteFriendsRenderer : public FriendRow {
public:
    TavorinInviteFriendsRenderer();

protected:
    void commitData(const Friend& entry) override;
};

}  // namespace pellamor
