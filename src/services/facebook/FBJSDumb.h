#pragma once

#include "services/facebook/IFacebookProvider.h"

namespace pellamor {

/// The provider for a device without Facebook. It answers inside the call, with nothing, so the player is a guest.
class FBJSDumb : public IFacebookProvider {
public:
    FBJSDumb();

    void getLoginStatus(AskToLogin askToLogin) override;
    void share(const std::string& caption, const std::string& name, const std::string& image) override;
    void shareCoins(const std::string& caption, const std::string& name, const std::string& image,
                    std::int64_t bonusId) override;
    void loadInvitableFriends(std::int64_t imageSize) override;
    void loadGameFriends(std::int64_t imageSize) override;
    void addExcludedIds(const FriendIds& /*ids*/) override {}
    bool isLogged() override { return false; }
    void login(Callback onReady, Callback onFailed) override;
    void loadAppRequests(BridgeCallback /*callback*/) override {}
    void consumeRequest(const std::string& /*request*/, Callback callback) override { callIfSet(callback); }
    void inviteFriends(const FriendIds& /*ids*/) override {}
    void giftFriends(const FriendIds& ids, const std::string& gift) override;

    void buyCoinPack(std::int64_t amount);
};

}  // namespace pellamor
