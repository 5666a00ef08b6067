/*
 * Stands in for Facebook by answering most operations at once with an empty result, so code that
 * waits for a named answer carries on as it would for a guest without friends.
 */
#include "services/facebook/FBJSDumb.h"

#include "core/utils/Json.h"
#include "platform/log/Logger.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"FBJSDumb"};

}  // namespace

FBJSDumb::FBJSDumb() {
    // Registered by name, because the bridge refuses a name that its provider does not have.
    publish("buyCoinPack", &FBJSDumb::buyCoinPack);
}

void FBJSDumb::getLoginStatus(AskToLogin /*askToLogin*/) {
    // An object without a token, not null: fb::read takes null as a status that is not known yet.
    answer(fb::SET_LOGIN_STATUS.name, {{"authResponse", Json::object()}});
}

void FBJSDumb::share(const std::string& /*caption*/, const std::string& /*name*/, const std::string& /*image*/) {
    answer(fb::SHARE_RESPONSE.name, nullptr);
}

void FBJSDumb::shareCoins(const std::string& /*caption*/, const std::string& /*name*/, const std::string& /*image*/,
                          std::int64_t /*bonusId*/) {
    answer(fb::SHARE_COINS_RESPONSE.name, nullptr);
}

void FBJSDumb::loadInvitableFriends(std::int64_t /*imageSize*/) {
    answer(fb::LOAD_INVITABLE_FRIENDS_RESPONSE.name, {{"data", Json::array()}});
}

void FBJSDumb::loadGameFriends(std::int64_t /*imageSize*/) {
    answer(fb::LOAD_GAME_FRIENDS_RESPONSE.name, {{"data", Json::array()}});
}

// Neither callback is called, so nothing may wait for this login to end.
void FBJSDumb::login(Callback /*onReady*/, Callback /*onFailed*/) {
    LOG.debug("login");
}

void FBJSDumb::giftFriends(const FriendIds& /*ids*/, const std::string& /*gift*/) {
    answer(fb::SEND_GIFTS_RESPONSE.name, Json::object());
}

void FBJSDumb::buyCoinPack(std::int64_t /*amount*/) {
    answer(fb::BUY_COINS_RESPONSE.name, nullptr);
}

}  // namespace pellamor
