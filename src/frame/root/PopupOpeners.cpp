/*
 * Opens the individual popups through `PopupHost` and connects each to the user, the lobby, the
 * games, the login, sharing or purchases. An opener names the library and passes a function that
 * sets the popup up once it has loaded. Social popups first send a player who is not connected
 * through the login and then start over. Level-ups form a chain: one popup walks through the
 * waiting levels, and a second one then walks through the unlocked games. Both draw on the user's
 * progression, and a level is removed from there as it is taken.
 */
#include "frame/root/PopupOpeners.h"

#include "frame/lobby/Lobby.h"
#include "frame/popups/DailyBonusPopup.h"
#include "frame/popups/GiftsPopup.h"
#include "frame/popups/InviteFriendsPopup.h"
#include "frame/popups/LevelUpPopup.h"
#include "frame/popups/ShareWinningsPopup.h"
#include "frame/popups/UnlockedGamePopup.h"
#include "frame/root/GameHost.h"
#include "frame/root/LoginFlow.h"
#include "frame/root/PopupHost.h"
#include "frame/root/Purchases.h"
#include "frame/root/SocialSharing.h"
#include "platform/shell/Application.h"
#include "services/billing/BuyCoinsPopup.h"
#include "services/user/BalanceChange.h"
#include "services/user/DatabaseUser.h"

namespace pellamor {
namespace {

using Spinner = PopupHost::Spinner;

/// How long the balance counts up before a bonus popup goes on.
constexpr double BONUS_SHOWN_SECONDS = 1;
constexpr double UNLOCKED_GAME_DELAY_SECONDS = 1;

/// Null when no level waits.
LevelRef takeNextLevel(User& user) {
    auto& levels = user.progression()->newLevels;
    if (levels.empty()) {
        return nullptr;
    }
    LevelRef level = levels.front();
    levels.pop_front();
    return level;
}

}  // namespace

PopupOpeners::PopupOpeners(PopupHost& popups, DatabaseUser& user, Lobby& lobby, GameHost& games, LoginFlow& login,
                           SocialSharing& sharing, Purchases& purchases)
    : _popups(popups), _user(user), _lobby(lobby), _games(games), _login(login), _sharing(sharing),
      _purchases(purchases) {
    // After the game has settled its round, whose record must not take these coins for winnings.
    Application::instance().on(Application::EXITING, this, &PopupOpeners::payWaitingLevels, -1);
}

void PopupOpeners::openBuyCoinsPopup() {
    _popups.open<BuyCoinsPopup>({"mobile_buy_coins.zkb", "Buy Coins", Spinner::Popup}, [this](BuyCoinsPopup& popup) {
        popup.setConsumePurchases(_purchases.guard(&Purchases::consumePurchases));
        popup.setCloseCallback(_popups.guard(&PopupHost::closeGeneralPopup));
    });
}

void PopupOpeners::openInviteFriendsPopup() {
    // The opener passes itself as the follow-up, so the popup opens without a further request once
    // the player has connected. Declining opens nothing.
    if (_login.needsConnecting()) {
        _login.askToConnect(guard(&PopupOpeners::openInviteFriendsPopup));
        return;
    }
    _popups.open<InviteFriendsPopup>({"mobile_invite_friends.zkb", "Invite Friends", Spinner::Popup},
                                     [this](InviteFriendsPopup& popup) { popup.setCloseCallback(generalClose()); });
}

void PopupOpeners::openGiftsPopup() {
    if (_login.needsConnecting()) {
        _login.askToConnect(guard(&PopupOpeners::openGiftsPopup));
        return;
    }
    _popups.open<GiftsPopup>({"mobile_gifts.zkb", "Gifts"}, [this](GiftsPopup& popup) {
        popup.setCloseCallback(generalClose());
        popup.setFreespinCollectedCallback(guard(&PopupOpeners::onFreespinCollected));
        popup.setCoinCollectedCallback(guard(&PopupOpeners::onCoinCollected));
        popup.setExcludedIds(_user.excludedIds());
        popup.setUser(_user);
        // Comes last, when the callbacks, the excluded ids and the user are in place for the
        // requests it loads.
        popup.loadAppRequests();
    });
}

void PopupOpeners::openDailyBonus(Callback then) {
    const DailyBonus bonus = _user.dailyBonus().value_or(DailyBonus());
    // `then` carries on the caller's sequence. It runs after the popup closes, even if the removal
    // itself has to wait for the app to become active, and it is also the failure callback, so a
    // library that does not load does not stop the sequence.
    const auto removeDailyPopup = guard([this, then](Popup& popup) {
        _popups.removePopup(popup);
        callIfSet(then);
    });
    _popups.open<DailyBonusPopup>({.fileName = "mobile_dailybonus.zkb", .view = "Daily Bonus", .onFailed = then},
                                  [this, bonus, removeDailyPopup](DailyBonusPopup& popup) {
                                      popup.setCloseCallback(removeDailyPopup);
                                      popup.setShareCoinsCallback(coinSharing());
                                      popup.setDailyBonusConsumedCallback(guard(&PopupOpeners::onConsumeBonusComplete));
                                      popup.setUser(_user);
                                      // The flag is false only for a mobile player who is not
                                      // connected to Facebook; off mobile it is true.
                                      popup.setDailyBonus(bonus, !_login.needsConnecting());
                                  });
}

// The game keeps running while this library loads and is held only when the popup is shown. If
// loading fails, `onComplete` still runs, so whoever asked for the share gets an answer.
void PopupOpeners::shareWinnings(ShareObject share) {
    _popups.open<ShareWinningsPopup>({.fileName = "mobile_share_wins.zkb",
                                      .view = "Share Wins",
                                      .holdsGameWhileLoading = false,
                                      .onFailed = share.onComplete},
                                     [this, share](ShareWinningsPopup& popup) {
                                         popup.setCloseCallback(generalClose());
                                         popup.setUserName(_user.userName());
                                         // Outside a game the popup gets a default `GameInfo`.
                                         popup.setGameInfo(_games.currentGameInfo().value_or(GameInfo()));
                                         popup.setShareObject(share);
                                         popup.setShareFunction(_sharing.guard(&SocialSharing::shareWins));
                                     });
}

void PopupOpeners::openLevelUp() {
    _popups.open<LevelUpPopup>({"mobile_level_up.zkb", "Level Up"}, [this](LevelUpPopup& popup) {
        popup.setCloseCallback(guard(&PopupOpeners::onFinishedLevelUp));
        popup.setShareCoinsCallback(coinSharing());
        popup.setBonusConsumedCallback(guard(&PopupOpeners::onConsumeBonusComplete));
        popup.setUser(_user);
        // The level is taken when the library has loaded, not when the popup is asked for. Until
        // then it stays in the queue, where `payWaitingLevels` can still find it.
        popup.setLevelInfo(takeNextLevel(_user));
    });
}

// Pays the bonuses of levels that no popup has taken yet. A level on display has left the queue
// already and is not paid here. A user without a progression ends the loop at once.
void PopupOpeners::payWaitingLevels() {
    while (const LevelRef level = _user.progression() ? takeNextLevel(_user) : nullptr) {
        LevelUpPopup::payBonus(_user, *level);
    }
}

void PopupOpeners::onFinishedLevelUp(Popup& popup) {
    // With levels 5 and 6 waiting, the popup opens on 5. The first close takes 6 and pops the same
    // popup in again; the second finds no level and goes on to the unlocked games, or closes for
    // good if there are none.
    if (const LevelRef level = takeNextLevel(_user)) {
        _popups.addPopup(popup);
        dynamic_cast<LevelUpPopup&>(popup).setLevelInfo(level);
    } else if (_user.progression()->unlockedGames.empty()) {
        _popups.closeGeneralPopup(popup);
    } else {
        // The level popup goes with its library, and the unlocked games follow after a pause in a
        // popup of their own.
        _popups.removePopup(popup);
        delay(UNLOCKED_GAME_DELAY_SECONDS, &PopupOpeners::openUnlockedGame);
    }
}

void PopupOpeners::openUnlockedGame() {
    _popups.open<UnlockedGamePopup>({"mobile_unlocked_game.zkb", "Unlocked Game"}, [this](UnlockedGamePopup& popup) {
        popup.setCloseCallback(guard(&PopupOpeners::onFinishedUnlockedGame));
        popup.setPlayNowCallback(_games.guard(&GameHost::playNowGame));
        // If no game is left, this closes the popup while it is still being prepared, and
        // `PopupHost` then does not show it.
        showNextGame(popup);
    });
}

void PopupOpeners::onFinishedUnlockedGame(Popup& popup) {
    // A true result means the popup has been given another game and is popped in again. On false,
    // `showNextGame` has already closed it.
    if (showNextGame(dynamic_cast<UnlockedGamePopup&>(popup))) {
        _popups.addPopup(popup);
    }
}

// Either fills the popup with the next unlocked game or closes it, and returns which of the two
// happened. Callers must not show the popup after false.
bool PopupOpeners::showNextGame(UnlockedGamePopup& popup) {
    const std::optional<GameInfo> game = _user.progression()->getNextGameUnlocked();
    if (game) {
        popup.setGameInfo(*game, _lobby.gameIcon(*game));
    } else {
        _popups.closeGeneralPopup(popup);
    }
    return game.has_value();
}

void PopupOpeners::openPowerUpsPopup() {
    _popups.open<UserPopup>({"powerups.zkb", "PowerUps"}, [this](UserPopup& popup) { prepare(popup); });
}

void PopupOpeners::openLeaderBoard() {
    _popups.open<UserPopup>({"leaderboard.zkb", "LeaderBoard", Spinner::Popup},
                            [this](UserPopup& popup) { prepare(popup); });
}

void PopupOpeners::openManualDaubPopup(ManualDaubChoiceCallback onChosen) {
    // Shared by the callbacks below, since the start button and the close arrive separately. It
    // holds a default choice until the player starts the game, and that default is what `onChosen`
    // receives if the popup is closed without a start or its library fails to load.
    const auto choice = std::make_shared<ManualDaubChoice>();
    const auto answer = [choice, onChosen = std::move(onChosen)] { callIfSet(onChosen, *choice); };
    const auto close = guard([this, answer](Popup& popup) {
        // The popup is closed before the answer goes out, so whatever `onChosen` does comes after
        // the game has been told.
        _popups.closeGeneralPopup(popup);
        answer();
    });
    _popups.open<ManualDaubPopup>(
        {.fileName = "manual_daub.zkb", .view = "ManualDaub", .onFailed = answer},
        [this, choice, close](ManualDaubPopup& popup) {
            // Only records the choice; the answer is sent by the close callback.
            popup.setStartGameCallback([choice](ItemRef powerUp) { *choice = {true, std::move(powerUp)}; });
            popup.setCloseCallback(close);
            popup.setUser(_user);
            popup.openPopup();
        });
}

void PopupOpeners::onConsumeBonusComplete(const BalanceChange& balance, Callback callback) {
    _lobby.focusBalance();
    balance.apply();
    // The popup's own continuation waits for this delay, while the balance change has already been
    // applied.
    delay(BONUS_SHOWN_SECONDS, std::move(callback));
}

void PopupOpeners::onFreespinCollected() {
    _lobby.focusGameSelection();
}

void PopupOpeners::onCoinCollected() {
    _lobby.focusBalance();
}

void PopupOpeners::prepare(UserPopup& popup) {
    popup.setCloseCallback(generalClose());
    popup.setUser(_user);
}

Popup::CloseCallback PopupOpeners::generalClose() {
    // Guarded through `_popups`, not this object, because the method that will run belongs to
    // `PopupHost`.
    return _popups.guard(&PopupHost::closeGeneralPopup);
}

ShareCoinsCallback PopupOpeners::coinSharing() {
    return _sharing.guard(&SocialSharing::shareCoins);
}

}  // namespace pellamor
