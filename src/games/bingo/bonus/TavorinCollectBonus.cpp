/*
 * Adds each revealed choice to a running total and shows it. The base class handles the picking
 * and calls reveal for each pick, then showResult once, where the round's prize replaces the sum.
 */
#include "games/bingo/bonus/TavorinCollectBonus.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/bingo/bonus/TavorinBonusButton.h"
#include "games/bingo/bonus/TavorinStyle.h"
#include "platform/text/TextField.h"

namespace pellamor::bingo {
namespace {

constexpr double END_SECONDS = 2;

}  // namespace

TavorinCollectBonus::TavorinCollectBonus()
    : TavorinPickBonus({.intro = "bns1_prize_snd", .introMusic = {tavorin::MUSIC}, .end = tavorin::END_POPUP_SOUND}) {}

void TavorinCollectBonus::init(LibraryLoader& library) {
    TavorinPickBonus::init(library);
    _totalWonText = &child<TextField>("totalWonText");
}

void TavorinCollectBonus::setup(const BonusRound& round) {
    TavorinPickBonus::setup(round);
    for (TavorinBonusButton* target : _buttonList) {
        target->playIdle();
        // disable acts only on a waiting target, so playIdle has to come first. The targets then
        // stand in view, not pickable, until start sets them waiting again.
        target->disable();
    }
    setTotalWon(0);
}

void TavorinCollectBonus::reveal(TavorinBonusButton& target, int choice) {
    setTotalWon(addCoins(_totalWon, choice));
    // Choices of 50, 20 and 0 bring the total to 50, then 70, and the 0 leaves it there and shows
    // the "collect" label instead of a number.
    if (choice > 0) {
        target.setPrize(std::to_string(choice));
        playEffect("bns_get_credits_snd");
    } else {
        target.setPrize(LocalizationProvider::getLocalizedString("bonus_collect_collect"));
        playEffect("bns_get_collect_snd");
    }
    target.playAnim();
}

void TavorinCollectBonus::showResult() {
    // The picks add up to less when the targets ran out before the choices did.
    setTotalWon(_round.prize);
    endAfter(END_SECONDS);
}

void TavorinCollectBonus::setTotalWon(int coins) {
    _totalWon = coins;
    _totalWonText->setText(std::to_string(coins));
}

}  // namespace pellamor::bingo
