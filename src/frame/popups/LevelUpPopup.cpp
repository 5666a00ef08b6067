/*
 * Pays a level's bonus either through a share or straight into the balance. The flag _isBonusOwed
 * ties the paths together: setLevelInfo raises it, and a merged share or a payment lowers it.
 * After a direct payment the close request is handed to the bonus callback, while a merged share
 * closes at once.
 */
#include "frame/popups/LevelUpPopup.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "platform/shell/Application.h"
#include "platform/text/TextField.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/Button.h"
#include "services/analytics/Analytics.h"
#include "services/net/Answer.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr int MEGA_BONUS_FACTOR = 100;

}  // namespace

void LevelUpPopup::init() {
    _shareButton = &child<Button>("share_button");
    _shareButton->setToggled(true);
    _collectButton = &child<Button>("collect_button");
    _collectButton->on(Event::TRIGGERED, this, &LevelUpPopup::onCollectButton);
    // Leaving the application with an uncollected level on show still pays its bonus.
    Application::instance().on(Application::EXITING, this, &LevelUpPopup::payShownBonus);
}

void LevelUpPopup::setLevelInfo(LevelRef level) {
    if (!level) {
        requestClose();
        return;
    }
    const int specialBonus = level->dailyBonus();
    child<TextField>("level_text").setText(std::to_string(level->id));
    child<TextField>("reward_text")
        .setText(std::to_string(level->levelUpBonus) + " " + LocalizationProvider::getLocalizedString("COINS"));
    child<TextField>("specialbonus_text").setText(std::to_string(specialBonus));
    // A daily bonus of 50 shows here as 5000.
    child<TextField>("megabonus_text").setText(std::to_string(multiplyCoins(specialBonus, MEGA_BONUS_FACTOR)));
    _currentLevel = std::move(level);
    _isBonusOwed = true;
    _collectButton->setEnabled(true);
    playEffect("popup_levelup_snd");
}

void LevelUpPopup::onCollectButton() {
    if (!_currentLevel || !_collectButton->enabled()) {
        return;
    }
    // Copied because collecting can lead to the next level being put into this popup, and the
    // analytics event below must report the one that was collected.
    const int bonus = _currentLevel->levelUpBonus;
    _collectButton->setEnabled(false);
    if (_shareButton->toggled() && _user->fbLogged()) {
        shareCoins(bonus, ShareReason::LevelUp, guard(&LevelUpPopup::shareCoinsResponse));
    } else {
        addCoins();
    }
    Analytics::trackEvent("User", "Level Up", bonus);
}

void LevelUpPopup::onBonusConsumed(const BalanceChange& balance) {
    // The receiver decides when to close, by calling the function passed along with the balance.
    callIfSet(_bonusConsumedCallback, balance, guard([this] { requestClose(); }));
}

void LevelUpPopup::onBonusFailed(const RequestFailure& failure) {
    // Only a refusal carries the server's own wording to the player; other failures get the
    // general text.
    AlertDialog::getInstance().setMessage(failure.refused ? failure.error
                                                          : "Fail during Bonus collect, reload app to try again.");
    requestClose();
}

void LevelUpPopup::shareCoinsResponse(bool merged) {
    if (merged) {
        // Lowered before the close request, which may bring up the next level and raise the flag
        // for that one.
        _isBonusOwed = false;
        requestClose();
        _user->setCoins(_user->coins());  // tells the observers
    } else {
        addCoins();
    }
}

void LevelUpPopup::addCoins() {
    payShownBonus();
    onBonusConsumed({});
}

void LevelUpPopup::payShownBonus() {
    // Reading and clearing in one step lets collecting and exiting both come here while paying
    // once. The flag is raised only after a level is stored, so a raised flag means there is a
    // level to read.
    if (std::exchange(_isBonusOwed, false)) {
        payBonus(*_user, *_currentLevel);
    }
}

void LevelUpPopup::payBonus(User& user, const LevelInfo& level) {
    // Widened before adding, so the sum is formed in 64 bits: 2147483600 plus 100 gives
    // 2147483700, past the largest 32-bit int.
    user.setCoins(std::int64_t{user.coins()} + level.levelUpBonus);
    user.save();
}

}  // namespace pellamor
