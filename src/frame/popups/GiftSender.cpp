/*
 * Lets the player choose friends and sends them a gift through the Facebook bridge. `start` asks
 * for the invitable friends, and their answer triggers the request for the friends who play.
 * `_allFriends` gathers both answers while `_appFriends` holds the second alone, and
 * `initializeList` sorts, filters and shows them once both are there. The tabs choose which of the
 * two the picker lists, and the picker's count switches the send button on and off.
 */
#include "frame/popups/GiftSender.h"

#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/PageDialogs.h"
#include "services/logger/UserLogger.h"

#include <algorithm>

namespace pellamor {
namespace {

// An answer with an error counts as an empty one, so the loading still reaches its end and the
// other answer's friends are shown.
std::vector<Friend> friendsOf(const FriendsAnswer& answer) {
    return answer.hasError ? std::vector<Friend>() : answer.friends;
}

}  // namespace

GiftSender::GiftSender(Sprite& screen, Callback onSent)
    : _screen(screen), _allFriendsTab(screen.child<Button>("all_friends_tab")),
      _appFriendsTab(screen.child<Button>("app_friends_tab")), _sendButton(screen.child<Button>("send_button")) {
    _picker = make<FriendPicker>(
        FriendPicker::Controls{screen.child<List>("friend_list"), screen.child<TextInput>("search_friends_input"),
                               screen.child<TextField>("search_friends_text"), screen.child<Button>("select_button")},
        guard([this](int count) { _sendButton.setEnabled(count > 0); }));
    // Runs through the picker, so the search box and the "select all" toggle start out empty and
    // off as well.
    _picker->clearSelection();
    screen.setVisible(false);

    _allFriendsTab.setToggled(true);
    _allFriendsTab.on(Event::TRIGGERED, this, [this] { onFriendsTab(_allFriendsTab, _appFriendsTab); });
    _appFriendsTab.setToggled(false);
    _appFriendsTab.on(Event::TRIGGERED, this, [this] { onFriendsTab(_appFriendsTab, _allFriendsTab); });
    _sendButton.setEnabled(false);
    _sendButton.on(Event::TRIGGERED, this, &GiftSender::onSendGiftButton);

    // Registered here, before `start` can make the first call, so that an answer given inside that
    // call finds its handler.
    FacebookBridge::addCallback(fb::LOAD_INVITABLE_FRIENDS_RESPONSE, this, &GiftSender::onInvitableFriends);
    FacebookBridge::addCallback(fb::LOAD_GAME_FRIENDS_RESPONSE, this, &GiftSender::onGameFriends);
    FacebookBridge::addCallback(fb::SEND_GIFTS_RESPONSE, this, std::move(onSent));
}

void GiftSender::start(std::string giftOption) {
    _giftOption = std::move(giftOption);
    _screen.setVisible(true);
    // First, since the answer may come inside the call.
    LoaderIcon::getInstance().startLoading();
    FacebookBridge::call(fb::LOAD_INVITABLE_FRIENDS, FriendPicker::PICTURE_SIZE);
}

void GiftSender::onInvitableFriends(const FriendsAnswer& answer) {
    addToAllFriends(answer);
    // The list needs both answers. When this one comes first, `_appFriends` is still unset and
    // `onGameFriends` builds the list instead.
    if (_appFriends) {
        initializeList();
    }
    FacebookBridge::call(fb::LOAD_GAME_FRIENDS, FriendPicker::PICTURE_SIZE);
}

void GiftSender::onGameFriends(const FriendsAnswer& answer) {
    // Must be read before `addToAllFriends`, which creates `_allFriends` and would make this true
    // every time.
    const bool isSecondAnswer = _allFriends.has_value();
    addToAllFriends(answer);
    _appFriends = friendsOf(answer);
    if (isSecondAnswer) {
        initializeList();
    }
}

void GiftSender::addToAllFriends(const FriendsAnswer& answer) {
    // Creates the vector even for an empty answer. A set but empty `_allFriends` means that an
    // answer has come without friends, an unset one that none has come yet.
    std::vector<Friend>& all = _allFriends ? *_allFriends : _allFriends.emplace();
    std::ranges::copy(friendsOf(answer), std::back_inserter(all));
}

void GiftSender::initializeList() {
    // Dereferences both optionals, so callers must make sure that both are set.
    for (std::vector<Friend>* friends : {&*_allFriends, &*_appFriends}) {
        sortNames(*friends);
        filterExcludedIds(*friends);
    }
    _picker->setSearchable(*_allFriends);
    _picker->show(*_allFriends);
    LoaderIcon::getInstance().finishLoading();
}

void GiftSender::filterExcludedIds(std::vector<Friend>& friends) const {
    // Without a set of excluded ids nobody is filtered out.
    if (_excludedIds) {
        std::erase_if(friends,
                      [this](const Friend& person) { return std::ranges::count(*_excludedIds, person.id) > 0; });
    }
}

void GiftSender::onFriendsTab(const Button& tapped, Button& other) {
    // The other tab takes the opposite state, so exactly one of them is on, even when a tap has
    // switched the tapped tab off.
    other.setToggled(!tapped.toggled());
    _screen.swapChildren(_allFriendsTab, _appFriendsTab);
    _picker->clearSelection();
    // Before the answers have come the chosen optional may still be unset. The list then stays as
    // it is until `initializeList` fills it.
    if (const auto& friends = _allFriendsTab.toggled() ? _allFriends : _appFriends) {
        _picker->show(*friends);
    }
}

void GiftSender::onSendGiftButton() {
    leaveFullScreenOnWeb();
    // Taken once, so that the exclusion, the log, the request and the analytics all work on the
    // same friends.
    const FriendIds ids = _picker->selectedIds();
    _sendButton.setEnabled(false);
    if (_excludedIds) {
        // Adds to the exclusions as soon as the request is made, not when it is answered. The rows
        // on show stay, since only `initializeList` applies the filter.
        std::ranges::copy(ids, std::back_inserter(*_excludedIds));
    }
    UserLogger::getInstance().logAction(UserAction::gifted(_giftOption, ids));
    FacebookBridge::call(fb::GIFT_FRIENDS, ids, _giftOption);
    Analytics::trackEvent("Dorere", "Sent Gifts " + _giftOption, static_cast<int>(ids.size()));
}

}  // namespace pellamor
