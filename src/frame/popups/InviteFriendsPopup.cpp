/*
 * Fills a friend picker from Facebook's answer and sends invitations to the friends chosen in it.
 * The constructor subscribes to both answers, init builds the picker and then asks for the
 * friends, and the invite button follows the picker's selection count. Sending does not close the
 * popup; the answer to the invitation does.
 */
#include "frame/popups/InviteFriendsPopup.h"

#include "frame/popups/FriendPicker.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/PageDialogs.h"
#include "services/logger/UserLogger.h"

namespace pellamor {

InviteFriendsPopup::InviteFriendsPopup() {
    FacebookBridge::addCallback(fb::LOAD_INVITABLE_FRIENDS_RESPONSE, this, &InviteFriendsPopup::onFriends);
    FacebookBridge::addCallback(fb::INVITE_FRIENDS_RESPONSE, this, [this] { requestClose(); });
}

void InviteFriendsPopup::init() {
    const FriendPicker::Controls controls{child<List>("friend_list"), child<TextInput>("searchFriendsInput"),
                                          child<TextField>("searchFriendsText"), child<Button>("select_button")};
    _picker = make<FriendPicker>(controls, guard(&InviteFriendsPopup::onSelectionChanged));
    child<Button>("close-button").on(Event::TRIGGERED, this, [this] { requestClose(); });
    _inviteButton = &child<Button>("invite_button");
    _inviteButton->on(Event::TRIGGERED, this, &InviteFriendsPopup::invite);
    _inviteButton->setEnabled(false);
    // Comes last, since the answer is handled through the picker made above.
    FacebookBridge::call(fb::LOAD_INVITABLE_FRIENDS, FriendPicker::PICTURE_SIZE);
}

void InviteFriendsPopup::onFriends(const FriendsAnswer& answer) {
    // The answer is const, so the sorting is done on a copy. That copy is shown first and then
    // moved into the search, after which it must not be read.
    std::vector<Friend> friends = answer.friends;
    sortNames(friends);
    _picker->show(friends);
    _picker->setSearchable(std::move(friends));
    LoaderIcon::getInstance().finishLoading();
}

void InviteFriendsPopup::onSelectionChanged(int count) {
    // Zero takes the singular wording too: a count of 0 gives "0 Friend selected".
    child<TextField>("friendsSelectedText")
        .setText(std::to_string(count) + (count < 2 ? " Friend selected" : " Friends selecteds"));
    _inviteButton->setEnabled(count > 0);
}

void InviteFriendsPopup::invite() {
    leaveFullScreenOnWeb();
    // Taken once, so that the request, the analytics count and the log entry all speak of the same
    // friends.
    const FriendIds ids = _picker->selectedIds();
    FacebookBridge::call(fb::INVITE_FRIENDS, ids);
    Analytics::trackEvent("Dorere", "Invite Friends", static_cast<int>(ids.size()));
    UserLogger::getInstance().logAction(UserAction::invited(ids));
}

}  // namespace pellamor
