/*
 * Asks the Facebook questions in a popup that is loaded on demand. Each public method passes its
 * question to `loadFacebookPopup()`, with the rejecting function as the answer for a failed load.
 * `closing()` wraps each answer so that the popup is closed before the caller hears of it.
 */
#include "frame/root/FacebookPrompts.h"

#include "frame/popups/FacebookPopup.h"
#include "frame/root/PopupHost.h"

namespace pellamor {

void FacebookPrompts::ShowFbWelcomeMessage(Callback accept, Callback reject) {
    // The callbacks are captured by value, because the popup may come after this method has
    // returned and its parameters are gone.
    loadFacebookPopup(
        [=, this](FacebookPopup& popup) { popup.welcomeMessage(closing(popup, accept), closing(popup, reject)); },
        reject);
}

void FacebookPrompts::FacebookAskToConnect(Callback accept, Callback reject) {
    loadFacebookPopup(
        [=, this](FacebookPopup& popup) { popup.askToConnect(closing(popup, accept), closing(popup, reject)); },
        reject);
}

void FacebookPrompts::FacebookMergeAccount(Callback accept, Callback guest, Callback reject) {
    loadFacebookPopup(
        [=, this](FacebookPopup& popup) {
            popup.askMerge(closing(popup, accept), closing(popup, guest), closing(popup, reject));
        },
        reject);
}

void FacebookPrompts::loadFacebookPopup(std::function<void(FacebookPopup&)> ask, Callback decline) {
    _popups.open({.fileName = "facebook.zkb",
                  .view = "Facebook Connect",
                  .isViewedWhenAsked = true,
                  .onFailed = std::move(decline)},
                 std::move(ask));
}

Callback FacebookPrompts::closing(FacebookPopup& popup, Callback then) {
    return guard([this, &popup, then = std::move(then)] {
        // Copied to the stack first: closing destroys the lambda along with its captured `then`,
        // and calling that afterwards would read freed memory.
        const Callback next = then;  // this function goes with the popup
        _popups.closeGeneralPopup(popup);
        callIfSet(next);
    });
}

}  // namespace pellamor
