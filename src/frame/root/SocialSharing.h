#pragma once

#include "frame/game/Sharing.h"
#include "platform/Owner.h"

namespace pellamor {

class GameHost;
class LoginFlow;
class User;

/// Posts wins and bonuses on Facebook, after offering a guest to connect.
class SocialSharing : public Owner {
public:
    SocialSharing(User& user, LoginFlow& login, GameHost& games);

    /// A `ShareWinsCallback`. The end of the post is the share popup's to hear.
    void shareWins(const std::string& caption, const std::string& name, const std::string& image, Callback callback);
    /// A `ShareCoinsCallback`.
    void shareCoins(std::int64_t coins, ShareReason reason, Callback callback, const std::string& bonusName);

private:
    void shareCoinsResponse();

    User& _user;
    LoginFlow& _login;
    GameHost& _games;
    Callback _shareCoinsCallback;
};

}  // namespace pellamor
