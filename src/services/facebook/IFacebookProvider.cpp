/*
 * Keeps two tables keyed by name: the operations that can be invoked, filled in the constructor,
 * and the callbacks through which they answer, filled by addCallback. A name that is missing from
 * either table is not an error.
 */
#include "services/facebook/IFacebookProvider.h"

namespace pellamor {

// The entries point to virtual members, so a call by name reaches the derived class's override.
// They also capture this, so they serve this one object only.
IFacebookProvider::IFacebookProvider() {
    publish("getLoginStatus", &IFacebookProvider::getLoginStatus);
    publish("share", &IFacebookProvider::share);
    publish("shareCoins", &IFacebookProvider::shareCoins);
    publish("loadInvitableFriends", &IFacebookProvider::loadInvitableFriends);
    publish("loadGameFriends", &IFacebookProvider::loadGameFriends);
    publish("addExcludedIds", &IFacebookProvider::addExcludedIds);
    publish("isLogged", &IFacebookProvider::isLogged);
    publish("login", &IFacebookProvider::login);
    publish("loadAppRequests", &IFacebookProvider::loadAppRequests);
    publish("consumeRequest", &IFacebookProvider::consumeRequest);
    publish("inviteFriends", &IFacebookProvider::inviteFriends);
    publish("giftFriends", &IFacebookProvider::giftFriends);
}

void IFacebookProvider::addCallback(std::string_view name, BridgeCallback callback) {
    _callbacks.insert_or_assign(std::string(name), std::move(callback));
}

// An empty result means an unknown name or an operation that returns nothing; hasOwnProperty tells
// the two apart.
std::any IFacebookProvider::invoke(std::string_view name, const BridgeArguments& arguments) {
    const auto operation = _operations.find(name);
    return operation != _operations.end() ? operation->second(arguments) : std::any();
}

bool IFacebookProvider::answer(std::string_view name, const nlohmann::json& value) const {
    const auto callback = _callbacks.find(name);
    if (callback == _callbacks.end()) {
        return false;
    }
    callIfSet(callback->second, value);
    return true;
}

}  // namespace pellamor
