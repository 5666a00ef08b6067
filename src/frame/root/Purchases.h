#pragma once

#include "platform/Owner.h"
#include "platform/extensions/PurchaseInfo.h"

#include <vector>

namespace pellamor {

class Lobby;
class User;
struct Redemption;

/// Has the server turn store purchases into coins, and tells the player how that went.
class Purchases : public Owner {
public:
    Purchases(User& user, Lobby& lobby) : _user(user), _lobby(lobby) {}

    /// Runs once bought coins have reached the balance.
    void setRedeemedCallback(Callback callback) { _redeemedCallback = std::move(callback); }

    void consumePurchases(const std::vector<PurchaseInfo>& purchases) { consume(purchases, nullptr); }
    /// Redeems what an earlier run left unpaid. The callback runs whatever comes of it.
    void consumeUnpaid();

private:
    void consume(const std::vector<PurchaseInfo>& purchases, const Callback& onNothing);
    void send(const std::vector<PurchaseInfo>& purchases, const Callback& onNothing);
    void thank(const Redemption& redemption);

    User& _user;
    Lobby& _lobby;
    Callback _redeemedCallback;
};

}  // namespace pellamor
