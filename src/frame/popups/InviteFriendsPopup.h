#pragma once

#include "frame/popups/Popup.h"

namespace pellamor {

class Button;
class FriendPicker;
struct FriendsAnswer;

/// Lists the friends who do not play yet, and invites the chosen ones.
/// It takes the loading spinner down once the friends have come.
class InviteFriendsPopup : public Popup {
public:
    InviteFriendsPopup();
    void init();

private:
    void onFriends(const FriendsAnswer& answer);
    void onSelectionChanged(int count);
    void invite();

    Ref<FriendPicker> _picker;
    Button* _inviteButton = nullptr;
};

}  // namespace pellamor
