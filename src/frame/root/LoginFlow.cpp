/*
 * Loads the player's record for the first login, for connecting to Facebook and for going back to
 * the guest account. These paths share one shape: `beginChange` puts the spinner up and holds the
 * game, `load` hands a token and the guest id to the user, and `endChange` undoes both before it
 * runs the follow-up. `_hasGameList` remembers whether a record has ever loaded, which decides if
 * a later login opens the session or only runs its caller's callback. Prompt answers pass through
 * `continuing`, so the held state is back before the login goes on.
 */
#include "frame/root/LoginFlow.h"

#include "core/Config.h"
#include "core/bag/Bag.h"
#include "frame/lobby/Lobby.h"
#include "frame/root/PopupHost.h"
#include "scenes/display/LoaderIcon.h"
#include "services/facebook/FacebookBridge.h"
#include "services/logger/UserLogger.h"
#include "services/user/DatabaseUser.h"
#include "services/user/RoundJournal.h"

namespace pellamor {
namespace {

/// Between two questions to a hosting page that cannot tell yet.
constexpr double STATUS_RETRY_SECONDS = 0.1;

// Off mobile, or when the bag holds no id, `load` is given an empty one.
std::string storedGuestId() {
    return config().isMobile ? getBag(GUEST_ID_KEY).value_or("") : "";
}

}  // namespace

LoginFlow::LoginFlow(DatabaseUser& user, Lobby& lobby, PopupHost& popups)
    : _user(user), _lobby(lobby), _popups(popups), _prompts(make<FacebookPrompts>(popups)) {
    if (config().isMobile) {
        _user.setFacebookMergeAccount(guard(&LoginFlow::askToMerge));
    }
}

void LoginFlow::start() {
    beginChange();
    _user.registerObserver(_lobby);
    FacebookBridge::addCallback(fb::SET_LOGIN_STATUS, this, &LoginFlow::setLoginStatus);
    const AskToLogin welcome = guard([this](Callback accept, Callback reject) {
        _prompts->ShowFbWelcomeMessage(continuing(std::move(accept)), continuing(std::move(reject)));
    });
    FacebookBridge::call(fb::GET_LOGIN_STATUS, config().isMobile ? welcome : nullptr);
}

// No failure callback is passed, yet a failed load still reaches `endChange`, so the spinner and
// the hold do not stay behind.
void LoginFlow::logoutFB() {
    beginChange();
    load({}, _sessionCallback);
}

bool LoginFlow::needsConnecting() const {
    return config().isMobile && !_user.fbLogged();
}

// `onDeclined` goes to two places: the prompt's own refusal, and the login that follows an
// acceptance.
void LoginFlow::askToConnect(Callback onConnected, Callback onDeclined) {
    _prompts->FacebookAskToConnect(guard([=, this] { LoginFacebookAndInvokeWithParams(onConnected, onDeclined); }),
                                   onDeclined);
}

void LoginFlow::setLoginStatus(const LoginStatus& status) {
    // Asking again leaves the spinner and the hold from `start` in place, as `endChange` has not
    // run. On mobile an unknown status is not retried but loaded with the token it carries.
    if (!status.isKnown && !config().isMobile) {
        delay(STATUS_RETRY_SECONDS, [] { FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr); });
        return;
    }
    load(status.accessToken, _sessionCallback);
}

void LoginFlow::LoginFacebookAndInvokeWithParams(Callback success, Callback failed) {
    beginChange();
    // After a failed first login, this one opens the session instead.
    const Callback onLoaded = _hasGameList ? std::move(success) : _sessionCallback;
    FacebookBridge::addCallback(fb::SET_LOGIN_STATUS, this, [this, onLoaded, failed](const LoginStatus& status) {
        if (status.accessToken.empty()) {
            endChange(failed);
        } else {
            load(status.accessToken, onLoaded, failed);
        }
    });
    FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr);
}

void LoginFlow::askToMerge(Callback accept, Callback guest, Callback reject) {
    _prompts->FacebookMergeAccount(continuing(std::move(accept)), continuing(std::move(guest)),
                                   continuing(std::move(reject)));
}

void LoginFlow::load(const std::string& accessToken, Callback onLoaded, Callback onFailed) {
    _user.setUserLoadedCallback(guard([this, onLoaded = std::move(onLoaded)] { onUserLoaded(onLoaded); }));
    _user.setLoginFailedCallback(guard([this, onFailed = std::move(onFailed)] { endChange(onFailed); }));
    _user.load(accessToken, storedGuestId());
}

void LoginFlow::onUserLoaded(const Callback& then) {
    // True only for the first record that loads. A failed load leaves the flag alone, so the next
    // successful one still fetches the game list.
    if (!std::exchange(_hasGameList, true)) {
        _lobby.loadGameList();
    }
    FacebookBridge::call(fb::ADD_EXCLUDED_IDS, _user.excludedIds());
    UserLogger::getInstance().setUserId(_user.uid());
    RoundJournal::instance().recover(_user);
    // The lobby and the game redraw from the record as soon as we return, and what follows builds on that.
    post([this, then] { endChange(then); });
}

void LoginFlow::beginChange() {
    _popups.holdGame();
    LoaderIcon::getInstance().startLoading();
}

// `then` comes last because it may open a popup, which must be able to hold the game again after
// this release.
void LoginFlow::endChange(const Callback& then) {
    LoaderIcon::getInstance().finishLoading();
    _popups.resumeGame();
    callIfSet(then);
}

Callback LoginFlow::continuing(Callback answer) {
    return guard([this, answer = std::move(answer)] {
        beginChange();
        callIfSet(answer);
    });
}

}  // namespace pellamor
