#pragma once

#include "platform/extensions/FacebookExtension.h"
#include "services/facebook/IFacebookProvider.h"

namespace pellamor {

/// The provider that drives the device's Facebook extension.
class FacebookMobile final : public IFacebookProvider {
public:
    FacebookMobile();

    /// Throws when the extension is not supported.
    void init();

    /// A login status that came before its callback is delivered in here.
    void addCallback(std::string_view name, BridgeCallback callback) override;

    void getLoginStatus(AskToLogin askToLogin) override;
    void login(Callback onReady, Callback onFailed) override;
    /// Throws before the extension has been initialised.
    bool isLogged() override;

    void share(const std::string& caption, const std::string& name, const std::string& image) override;
    void shareCoins(const std::string& caption, const std::string& name, const std::string& image,
                    std::int64_t bonusId) override;

    void loadInvitableFriends(std::int64_t imageSize) override;
    void loadGameFriends(std::int64_t imageSize) override;
    void addExcludedIds(const FriendIds& ids) override;
    const FriendIds& excludedGameFriends() const { return _excludedGameFriends; }
    const FriendIds& excludedInvitableFriends() const { return _excludedInvitableFriends; }

    void inviteFriends(const FriendIds& ids) override;
    void giftFriends(const FriendIds& ids, const std::string& gift) override;
    /// The Facebook object of "coin" or "freespin"; empty when the table has none for our application.
    std::string getGiftId(const std::string& gift);
    void loadAppRequests(BridgeCallback callback) override;
    void consumeRequest(const std::string& request, Callback callback) override;

private:
    /// Initialised on first use.
    FacebookExtension& extension();

    void answerLoginStatus(const std::string& accessToken);
    void onSessionReady();
    void onSessionFailed();
    void postToFeed(FormFields fields, std::string_view response);
    void loadFriends(const std::string& path, std::string_view response);
    void requestFriends(const std::string& path, std::string_view response);
    void onGiftDialogEnded(const FriendIds& ids, const FacebookResult& result);

    FacebookExtension* _extension = nullptr;  // lives as long as the run
    bool _isLoggingIn = false;
    Callback _onReady;
    Callback _onFailed;
    std::optional<std::string> _pendingToken;  // of a login status that nobody has heard yet
    FriendIds _excludedGameFriends;
    FriendIds _excludedInvitableFriends;
};

}  // namespace pellamor
