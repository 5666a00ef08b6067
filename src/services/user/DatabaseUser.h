#pragma once

#include "platform/Owner.h"
#include "services/user/User.h"

namespace pellamor {

class Login;
struct LoginAnswer;

/// Asks what to do with the guest account on this device, and calls exactly one of the three: merge it into the
/// Facebook account, go on as the guest, or go on with the Facebook account alone.
using MergePrompt = std::function<void(Callback accept, Callback guest, Callback reject)>;

/// The player's record, loaded from the game server and saved back to it. Made with `make<DatabaseUser>()`.
class DatabaseUser : public User, public Owner {
public:
    /// Sends what the present account has not yet saved or logged, then logs in and refills the record in place.
    void load(std::string facebookAccessToken = {}, std::string uuid = {}) override;
    /// Uploads the record a second after the last call, or sooner when it has to: see `AccountSync`.
    void save() override;

    /// Runs after every login that succeeds. Pass it through `guard`, as also the prompt.
    const Callback& userLoadedCallback() const { return _userLoadedCallback; }
    void setUserLoadedCallback(Callback callback) { _userLoadedCallback = std::move(callback); }
    /// Runs when the player dismisses the alert about a login that has been given up. The record is as it was.
    void setLoginFailedCallback(Callback callback) { _loginFailedCallback = std::move(callback); }
    void setFacebookMergeAccount(MergePrompt prompt) { _facebookMergeAccount = std::move(prompt); }

    /// The friends already invited or gifted; popups add to it.
    std::vector<std::string>& excludedIds() { return _excludedIds; }
    void setExcludedIds(std::vector<std::string> ids) { _excludedIds = std::move(ids); }

protected:
    void onDispose() override;

private:
    void apply(const LoginAnswer& answer, bool merged);
    void fillRecord(const LoginAnswer& answer);
    /// After a guest's login that gave a new guest: the server no longer knew the one that the device holds.
    void takeBackLostAccount(const std::optional<struct AccountCopy>& copy);

    Ref<Login> _login;
    Callback _userLoadedCallback;
    Callback _loginFailedCallback;
    MergePrompt _facebookMergeAccount;
    std::vector<std::string> _excludedIds;
    /// The guest id given to the last `load`.
    std::string _guestId;
};

}  // namespace pellamor
