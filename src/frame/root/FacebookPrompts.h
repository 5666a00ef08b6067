#pragma once

#include "platform/Owner.h"

namespace pellamor {

class FacebookPopup;
class PopupHost;

/// The three questions about Facebook. Each calls exactly one of its functions; one that cannot be shown is declined.
class FacebookPrompts : public Owner {
public:
    explicit FacebookPrompts(PopupHost& popups) : _popups(popups) {}

    void ShowFbWelcomeMessage(Callback accept, Callback reject);
    void FacebookAskToConnect(Callback accept, Callback reject);
    void FacebookMergeAccount(Callback accept, Callback guest, Callback reject);

private:
    void loadFacebookPopup(std::function<void(FacebookPopup&)> ask, Callback decline);
    /// The function of one of the popup's buttons.
    Callback closing(FacebookPopup& popup, Callback then);

    PopupHost& _popups;
};

}  // namespace pellamor
