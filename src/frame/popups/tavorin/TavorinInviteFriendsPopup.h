#pragma once

#include "frame/popups/Popup.h"
#include "scenes/display/renderers/RowRecords.h"

namespace pellamor {

class BaseButton;
class List;
class TextInput;
struct FriendsAnswer;

/// The map's invitation to friends who do not play yet. It takes the loading spinner down once they have come.
class TavorinInviteFriendsPopup : public Popup {
public:
    TavorinInviteFriendsPopup();
    void init();

private:
    void onFriends(const FriendsAnswer& answer);
    void search();
    void selectAll();
    void invite();

    std::vector<Friend> _friends;  // by name
    List* _list = nullptr;
    TextInput* _searchField = nullptr;
    BaseButton* _btInvite = nullptr;
    BaseButton* _btSelectAll = nullptr;
    BaseButton* _closeBtn = nullptr;
    bool _selectedAll = false;
};

}  // namespace pellamor
