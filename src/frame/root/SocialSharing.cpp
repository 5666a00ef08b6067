/*
 * Turns wins and bonuses into Facebook posts. Both share methods first check whether the player
 * must connect; if so, they hand the login flow a closure that makes the same call again, along
 * with the caller's callback. Sharing coins takes two more steps: the server issues a share bonus,
 * whose prize goes into the text and whose id goes with the post, and the Facebook response then
 * releases the callback kept in _shareCoinsCallback.
 */
#include "frame/root/SocialSharing.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Utils.h"
#include "frame/root/GameHost.h"
#include "frame/root/LoginFlow.h"
#include "scenes/display/LoaderIcon.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/PageDialogs.h"
#include "services/user/AccountRequests.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr const char* COINS_CAPTION = "PELLAMOR DORERE";

struct CoinsPost {
    std::string textKey;
    std::string picture;
};

// Chooses the text key and the picture name. For a game named "abc", Freespins gives
// "share_abc_freespins", and Bonus with the bonus name "wheel" gives "share_abc_wheel". The
// level-up, daily and hourly pictures do not depend on the game.
CoinsPost coinsPost(ShareReason reason, const std::string& game, const std::string& bonusName) {
    switch (reason) {
    case ShareReason::Freespins:
        return {"share_coins_freespins", "share_" + game + "_freespins"};
    case ShareReason::Bonus:
        return {"share_coins_bonus", "share_" + game + "_" + bonusName};
    case ShareReason::Pexmill:
        return {"share_coins_pexmill", "share_" + game + "_pexmill"};
    case ShareReason::LevelUp:
        return {"share_coins_level_up", "share_levelup"};
    case ShareReason::DailyBonus:
        return {"share_coins_daily_bonus", "share_dailybonus"};
    case ShareReason::HourlyBonus:
        break;
    }
    return {"share_coins_hourly_bonus", "share_hourlybonus"};
}

std::string renamed(std::string text, const std::string& oldName, const std::string& newName) {
    replaceUntilGone(text, oldName, newName);
    return text;
}

}  // namespace

SocialSharing::SocialSharing(User& user, LoginFlow& login, GameHost& games)
    : _user(user), _login(login), _games(games) {
    FacebookBridge::addCallback(fb::SHARE_COINS_RESPONSE, this, &SocialSharing::shareCoinsResponse);
}

void SocialSharing::shareWins(const std::string& caption, const std::string& name, const std::string& image,
                              Callback callback) {
    leaveFullScreenOnWeb();
    if (!_login.needsConnecting()) {
        // The callback is not run on this path, as it serves only the connecting step.
        FacebookBridge::call(fb::SHARE, caption, name, image);
        return;
    }
    // Connecting can change the user's name, and the finished texts may contain the old one. The
    // old name is therefore copied now, while the new one is read when the closure runs, and both
    // texts are rewritten before the second try.
    const auto shareAgain = [=, this, oldName = _user.userName()] {
        const std::string& newName = _user.userName();
        shareWins(renamed(caption, oldName, newName), renamed(name, oldName, newName), image, callback);
    };
    _login.askToConnect(guard(shareAgain), callback);
}

void SocialSharing::shareCoins(std::int64_t coins, ShareReason reason, Callback callback,
                               const std::string& bonusName) {
    leaveFullScreenOnWeb();
    if (_login.needsConnecting()) {
        _login.askToConnect(guard([=, this] { shareCoins(coins, reason, callback, bonusName); }), callback);
        return;
    }
    LoaderIcon::getInstance().startLoading();
    // Stored only once no connecting is needed, so the closure above still had a callback to copy.
    // There is a single slot: a later share replaces a callback that is still waiting.
    _shareCoinsCallback = std::move(callback);

    const auto& game = _games.currentGameInfo();
    const CoinsPost post = coinsPost(reason, game ? game->underscoredName() : "", bonusName);
    const auto onBonus = [this, coins, post](const ShareBonus& bonus) {
        LoaderIcon::getInstance().finishLoading();
        const std::string text =
            LocalizationProvider::getDynamicLocalizedString(post.textKey, {_user.userName(), coins, bonus.prize});
        FacebookBridge::call(fb::SHARE_COINS, COINS_CAPTION, text, post.picture, bonus.id);
    };
    // Without a bonus nothing is posted and Facebook will not respond, so the response handler is
    // called directly to let the caller go on.
    getNewShareBonus(*this, onBonus, [this](const RequestFailure&) {
        LoaderIcon::getInstance().finishLoading();
        shareCoinsResponse();
    });
}

void SocialSharing::shareCoinsResponse() {
    callOnce(_shareCoinsCallback);
}

}  // namespace pellamor
