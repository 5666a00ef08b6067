#pragma once

#include "frame/game/Sharing.h"
#include "frame/popups/GamePopups.h"

namespace pellamor {

class BalanceChange;
class DatabaseUser;
class GameHost;
class Lobby;
class LoginFlow;
class PopupHost;
class Purchases;
class SocialSharing;
class UnlockedGamePopup;

/// Opens each popup with its data and its callbacks.
class PopupOpeners : public Owner {
public:
    PopupOpeners(PopupHost& popups, DatabaseUser& user, Lobby& lobby, GameHost& games, LoginFlow& login,
                 SocialSharing& sharing, Purchases& purchases);

    void openBuyCoinsPopup();
    /// Both first ask a guest to connect.
    void openInviteFriendsPopup();
    void openGiftsPopup();
    /// Takes the bonus out of the record, even when the popup cannot be loaded. `then` runs when that is over.
    void openDailyBonus(Callback then);
    void shareWinnings(ShareObject share);

    /// Shows the levels that wait one after another, and then the games that they have unlocked.
    void openLevelUp();

    void openPowerUpsPopup();
    void openLeaderBoard();
    /// Answers once: when the popup has closed and the game has been told so, or when it could not be loaded.
    void openManualDaubPopup(ManualDaubChoiceCallback onChosen);

private:
    /// The queue of levels does not outlive the run, so their bonuses cannot wait for their popups.
    void payWaitingLevels();
    void onFinishedLevelUp(Popup& popup);
    void openUnlockedGame();
    void onFinishedUnlockedGame(Popup& popup);
    /// Closes the popup, and answers false, when no game waits.
    bool showNextGame(UnlockedGamePopup& popup);
    void onConsumeBonusComplete(const BalanceChange& balance, Callback callback);
    /// The gifts popup has given the player free rounds, or coins.
    void onFreespinCollected();
    void onCoinCollected();
    void prepare(UserPopup& popup);
    Popup::CloseCallback generalClose();
    ShareCoinsCallback coinSharing();

    PopupHost& _popups;
    DatabaseUser& _user;
    Lobby& _lobby;
    GameHost& _games;
    LoginFlow& _login;
    SocialSharing& _sharing;
    Purchases& _purchases;
};

}  // namespace pellamor
