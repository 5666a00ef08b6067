#pragma once

#include "frame/root/FacebookPrompts.h"

#include <string>

namespace pellamor {

class DatabaseUser;
class Lobby;
struct LoginStatus;

/// Every way in which the player's record gets loaded: at the start, on connecting to Facebook, and on logging out.
/// The spinner is up and the game is held while the account changes.
class LoginFlow : public Owner {
public:
    LoginFlow(DatabaseUser& user, Lobby& lobby, PopupHost& popups);

    /// Runs after the first login and after every logout.
    void setSessionCallback(Callback callback) { _sessionCallback = std::move(callback); }

    /// The first login; on a device, behind the welcome prompt unless Facebook knows the player already.
    void start();
    /// Goes back to the device's guest account. The Facebook session stays.
    void logoutFB();

    /// Whether the player has to connect before anything social.
    bool needsConnecting() const;
    /// Offers to connect. `onDeclined` also runs when the login is cancelled or fails.
    void askToConnect(Callback onConnected, Callback onDeclined = {});

private:
    void setLoginStatus(const LoginStatus& status);
    void LoginFacebookAndInvokeWithParams(Callback success, Callback failed);
    void askToMerge(Callback accept, Callback guest, Callback reject);
    void load(const std::string& accessToken, Callback onLoaded, Callback onFailed = {});
    void onUserLoaded(const Callback& then);
    void beginChange();
    void endChange(const Callback& then);
    /// For a prompt's answer, with which the login goes on.
    Callback continuing(Callback answer);

    DatabaseUser& _user;
    Lobby& _lobby;
    PopupHost& _popups;
    Ref<FacebookPrompts> _prompts;
    Callback _sessionCallback;
    bool _hasGameList = false;
};

}  // namespace pellamor
