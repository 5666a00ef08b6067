/*
 * Sends a due bonus to the server and books the answer, with `_isRedeeming` up from the request
 * until its answer or failure. The countdown's button sends the request directly, except for a
 * mega bonus: that opens the wheel, whose own button then sends it. While the flag is up,
 * updateBonus passes the countdown by, which would otherwise enable its button again.
 */
#include "frame/lobby/HourlyBonusDesk.h"

#include "frame/lobby/BonusCountdown.h"
#include "frame/lobby/MegaWheel.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/TamselButton.h"
#include "services/analytics/Analytics.h"
#include "services/user/AccountRequests.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"Lobby"};

constexpr int FIRST_ERROR_STATUS = 400;
constexpr const char* NO_ANSWER_MESSAGE = "Error during operation, try again later.";
constexpr const char* BAD_ANSWER_MESSAGE = "There seems to be a problem.  Please try Pellamor Dorere again.";

}  // namespace

HourlyBonusDesk::HourlyBonusDesk(Sprite& bonusPanel, Sprite& wheelPanel, Callbacks callbacks)
    : _countdown(make<BonusCountdown>(bonusPanel)), _wheel(make<MegaWheel>(wheelPanel)),
      _callbacks(std::move(callbacks)) {
    _countdown->collectButton().on(Event::TRIGGERED, this, &HourlyBonusDesk::collectSpecialBonus);
    _wheel->collectButton().on(Event::TRIGGERED, this, &HourlyBonusDesk::consumeSpecialBonus);
}

void HourlyBonusDesk::updateBonus(User& user) {
    _user = &user;
    if (!_isRedeeming) {
        _countdown->updateBonus(user);
    }
}

void HourlyBonusDesk::onDispose() {
    _countdown->dispose();
    _wheel->dispose();
    Owner::onDispose();
}

void HourlyBonusDesk::collectSpecialBonus() {
    // `_user` is set by now, because the countdown keeps its button disabled until the first
    // updateBonus.
    const HourlyBonusInfo* bonus = _user->hourlyBonus();
    if (bonus && bonus->index == BonusCountdown::MEGA_BONUS_INDEX) {
        _wheel->open(*bonus);
        callIfSet(_callbacks.wheelOpened);
    } else {
        consumeSpecialBonus();
    }
}

void HourlyBonusDesk::consumeSpecialBonus() {
    const HourlyBonusInfo* due = _user->hourlyBonus();
    // The order matters: without a bonus the flag stays down, and during a request the exchange
    // finds it up, so nothing is sent twice.
    if (!due || std::exchange(_isRedeeming, true)) {
        return;
    }
    _countdown->collectButton().setEnabled(false);
    // The handler gets a copy of the bonus, as it still needs the prize and index after
    // setHourlyBonus has put the next one in place.
    consumeHourlyBonus(
        *this, due->id, [this, bonus = *due](const HourlyBonusAnswer& answer) { onConsumeHourlyBonus(bonus, answer); },
        guard(&HourlyBonusDesk::onErrorConsumeHourlyBonus));
    LoaderIcon::getInstance().startLoading();
}

void HourlyBonusDesk::onConsumeHourlyBonus(const HourlyBonusInfo& bonus, const HourlyBonusAnswer& answer) {
    // Comes before notify, or an updateBonus that follows from it would not show the next bonus.
    endRedeeming();
    Analytics::trackEvent("User", "Collected Hourly Bonus", bonus.prize);

    // Once, and before any share: that may log in to another account, which has a bonus and a balance of its own.
    _wheel->close();
    _user->setHourlyBonus(answer.nextBonus);
    answer.balance.apply();
    _user->notify(true);

    if (bonus.index == BonusCountdown::MEGA_BONUS_INDEX && _wheel->wantsShare()) {
        callIfSet(_callbacks.share, bonus.prize, ShareReason::HourlyBonus, _callbacks.paid, "");
    }
    callIfSet(_callbacks.paid);
}

void HourlyBonusDesk::onErrorConsumeHourlyBonus(const RequestFailure& failure) {
    endRedeeming();
    // A refusal shows the server's own words if it sent any. Status 0 or one from 400 up counts as
    // no answer; anything else, such as 200, did arrive but could not be read.
    if (failure.refused) {
        AlertDialog::getInstance().setMessage(failure.error.empty() ? BAD_ANSWER_MESSAGE : failure.error);
        _user->notify();
    } else if (failure.status == 0 || failure.status >= FIRST_ERROR_STATUS) {
        AlertDialog::getInstance().setMessage(NO_ANSWER_MESSAGE);
    } else {
        LOG.error("{0}", R"({"message":"The answer for the hourly bonus cannot be read"})");
        AlertDialog::getInstance().setMessage(BAD_ANSWER_MESSAGE);
    }
    // Brings back the button that was disabled for the request, if the bonus is still due.
    _countdown->updateBonus(*_user);
}

void HourlyBonusDesk::endRedeeming() {
    _isRedeeming = false;
    LoaderIcon::getInstance().finishLoading();
}

}  // namespace pellamor
