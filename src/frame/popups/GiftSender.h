#pragma once

#include "frame/popups/FriendPicker.h"

namespace pellamor {

class Sprite;

/// Works the send screen of the gifts popup: the player picks friends, and they get the gift as a game request.
class GiftSender : public Owner {
public:
    /// Hides the screen. `onSent` runs when Facebook's dialog has ended, whatever came of it.
    GiftSender(Sprite& screen, Callback onSent);

    void setExcludedIds(FriendIds& ids) { _excludedIds = &ids; }
    /// Shows the screen and asks for the friends.
    void start(std::string giftOption);

private:
    void onInvitableFriends(const FriendsAnswer& answer);
    void onGameFriends(const FriendsAnswer& answer);
    void addToAllFriends(const FriendsAnswer& answer);
    void initializeList();
    void filterExcludedIds(std::vector<Friend>& friends) const;
    void onFriendsTab(const Button& tapped, Button& other);
    void onSendGiftButton();

    Sprite& _screen;
    Button& _allFriendsTab;
    Button& _appFriendsTab;
    Button& _sendButton;
    Ref<FriendPicker> _picker;

    std::string _giftOption;
    std::optional<std::vector<Friend>> _allFriends;  // each is absent until its answer
    std::optional<std::vector<Friend>> _appFriends;
    FriendIds* _excludedIds = nullptr;
};

}  // namespace pellamor
