/*
 * Counts the hourly bonus down in the user's own data and swaps the clock for the collect button
 * once it is due. updateBonus hands over the user, and adjustNextBonusTime then calls itself again
 * at each full second. Nothing is scheduled once the time is 0 or when there is no bonus, so only
 * another updateBonus sets it going again.
 */
#include "frame/lobby/BonusCountdown.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/Clock.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "scenes/display/TamselButton.h"
#include "services/user/User.h"

#include <fmt/core.h>

#include <algorithm>

namespace pellamor {
namespace {

constexpr int MILLIS_PER_SECOND = 1000;

}  // namespace

BonusCountdown::BonusCountdown(Sprite& panel)
    : _collectSpecialButton(panel.child<TamselButton>("collect-button")),
      _collectScore(panel.child<Sprite>("collect-score")), _steps(panel.child<MovieClip>("special")) {
    _steps.stop();
    _collectSpecialButton.setEnabled(false);
}

void BonusCountdown::updateBonus(User& user) {
    _user = &user;
    adjustNextBonusTime();
}

// Hours are not folded into days: 90000 seconds give "25:00:00".
std::string BonusCountdown::clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void BonusCountdown::adjustNextBonusTime() {
    // A notification can come while a call is pending, and without this each one would start a
    // further chain of calls.
    _adjustCall.cancel();
    HourlyBonusInfo* bonus = _user->hourlyBonus();
    if (!bonus) {
        _collectSpecialButton.setEnabled(false);
        return;
    }
    _steps.setCurrentFrame(bonus->index);

    const std::int64_t now = wallClock().epochMillis();
    // A bonus other than the one the last run left here brings a fresh time, which counts from
    // now. So does a clock that was set back, or the elapsed time would be negative.
    const bool hasJustArrived = bonus->id != _lastId || bonus->nextTime != _lastNextTime;
    if (hasJustArrived || now < _lastTimeMillis) {
        _lastTimeMillis = now;
    }
    // The rest of a second is carried over, or a game that keeps notifying would hold the countdown still.
    const std::int64_t elapsed = (now - _lastTimeMillis) / MILLIS_PER_SECOND;
    // With 10000 stored and 12400 now, 2 seconds have elapsed and 12000 is stored; the other 400
    // ms bring the next call after 0.6 seconds.
    _lastTimeMillis += elapsed * MILLIS_PER_SECOND;
    _lastId = bonus->id;
    _lastNextTime = bonus->nextTime = static_cast<int>(std::max<std::int64_t>(bonus->nextTime - elapsed, 0));

    if (bonus->nextTime == 0) {
        offer(*bonus);
        return;
    }
    _collectSpecialButton.setEnabled(false);
    _collectScore.setVisible(true);
    _collectScore.child<TextField>("collect_text").setText(clockText(bonus->nextTime));
    const double spentOfSecond = static_cast<double>(now - _lastTimeMillis) / MILLIS_PER_SECOND;
    _adjustCall = delay(1 - spentOfSecond, &BonusCountdown::adjustNextBonusTime);
}

void BonusCountdown::offer(const HourlyBonusInfo& bonus) {
    _collectScore.setVisible(false);
    _collectSpecialButton.setEnabled(true);
    if (TextField* label = _collectSpecialButton.textField()) {
        const bool isMega = bonus.index == MEGA_BONUS_INDEX;
        LocalizationProvider::setText(*label, isMega ? "lobby_mega_bonus_wheel" : "lobby_collect_coins", {bonus.prize});
    }
}

}  // namespace pellamor
