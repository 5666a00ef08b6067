/*
 * Lets the player pick friends and send them an invitation through `FacebookBridge`. The
 * constructor listens for both answers, `init()` binds the controls and asks for the friends, and
 * `onFriends()` keeps them sorted in `_friends`. Searching and selecting change what the list
 * shows or marks, while `_friends` stays whole. Sending locks the buttons, and the answer to it
 * closes the popup.
 */
#include "frame/popups/tavorin/TavorinInviteFriendsPopup.h"

#include "core/sounds/SoundManager.h"
#include "frame/popups/FriendPicker.h"
#include "frame/popups/tavorin/TavorinSounds.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/LoaderIcon.h"
#include "services/facebook/FacebookBridge.h"
#include "services/logger/DBLogger.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr std::string_view LOG_AREA = "invite_friends";
constexpr int PICTURE_SIZE = 34;

}  // namespace

TavorinInviteFriendsPopup::TavorinInviteFriendsPopup() {
    FacebookBridge::addCallback(fb::LOAD_INVITABLE_FRIENDS_RESPONSE, this, &TavorinInviteFriendsPopup::onFriends);
    FacebookBridge::addCallback(fb::INVITE_FRIENDS_RESPONSE, this, [this] { requestClose(); });
}

void TavorinInviteFriendsPopup::init() {
    _list = &child<List>("friend_list");
    _searchField = &child<TextInput>("search_friends_input");
    _btInvite = &child<BaseButton>("invite_btn");
    _btSelectAll = &child<BaseButton>("select_all_btn");
    _closeBtn = &child<BaseButton>("close_btn");

    _searchField->on(Event::CHANGE, this, &TavorinInviteFriendsPopup::search);
    _btInvite->on(Event::TRIGGERED, this, &TavorinInviteFriendsPopup::invite);
    _btSelectAll->on(Event::TRIGGERED, this, &TavorinInviteFriendsPopup::selectAll);
    _closeBtn->on(Event::TRIGGERED, this, [this] { requestClose(); });

    // `onFriends()` writes to `_list`, so the request waits until the controls are bound.
    FacebookBridge::call(fb::LOAD_INVITABLE_FRIENDS, PICTURE_SIZE);
    playEffect(OPEN_POPUP_SOUND);
}

void TavorinInviteFriendsPopup::onFriends(const FriendsAnswer& answer) {
    _friends = answer.friends;
    sortNames(_friends);
    _list->setItems(_friends);
    LoaderIcon::getInstance().finishLoading();
}

void TavorinInviteFriendsPopup::search() {
    // Filters the full `_friends` each time, not the rows now shown, so a shorter search text can
    // bring friends back.
    _list->setItems(searchByName(_friends, _searchField->text()));
}

void TavorinInviteFriendsPopup::selectAll() {
    // Works as a toggle: the first press asks for up to `FriendPicker::MAX_SELECTED` friends, the
    // second for 0, the third for the maximum again.
    _selectedAll = !_selectedAll;
    _searchField->setText("");
    selectFirst(*_list, _selectedAll ? FriendPicker::MAX_SELECTED : 0);
    DBLogger::instance().logAction(LOG_AREA, "select_all");
}

void TavorinInviteFriendsPopup::invite() {
    const FriendIds ids = selectedFriendIds(*_list);
    if (ids.empty()) {
        return;
    }
    // Locked before the request goes out, so a second tap cannot send the same invitations again.
    for (BaseButton* button : {_closeBtn, _btInvite, _btSelectAll}) {
        button->setEnabled(false);
    }
    FacebookBridge::call(fb::INVITE_FRIENDS, ids);
    DBLogger::instance().logAction(LOG_AREA, "invite");
    DBLogger::instance().log({{"type", "invite_friends"}, {"friends", json::write(ids)}});
}

}  // namespace pellamor
