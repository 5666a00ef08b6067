/*
 * Plays a ticket's free spins on the reels, lines and labels of the slot view instead of its own.
 * setSlotView must come first, then getReady, which clears the totals, then start. From there
 * proocedFreespin spins, onReelSpinned counts and shows the win, and a delayed call leads back
 * until the list is empty; onEndFreespins then tells the owner, and showEndPopup or end puts the
 * base look back. The flags for spinning and animating tell a skip what to cut short. Won spins
 * join the list while it is being played.
 */
#include "games/slot/freespin/MultiplierFreespin.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Utils.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/RoundSummary.h"
#include "games/slot/SlotView.h"
#include "games/slot/component/PaylinesPanel.h"
#include "games/slot/component/Reel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "scenes/display/Button.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr double SCENERY_FADE_SECONDS = 1;
constexpr double AFTER_EXPANSION_SECONDS = 4;
constexpr double AFTER_RETRIGGER_SECONDS = 3;
constexpr double AFTER_WIN_SECONDS = 2;
constexpr double AFTER_MISS_SECONDS = 1;
constexpr double BEFORE_END_SECONDS = 2;
constexpr double INCREASE_SECONDS = 2;
/// How far above the reels an increase ends its flight.
constexpr float INCREASE_RISE = 100;
constexpr std::array MUSIC{"freespins_loop", "freespins_fx_loop"};
constexpr std::array END_SOUNDS{"fs_end_theme_snd", "fs_end_theme_fx_snd", "popup_credits_won_snd",
                                "popup_credits_won"};

void fillAndShow(TextField& field, TextArgument value) {
    LocalizationProvider::setDynamicTextField(field, {std::move(value)});
    field.setVisible(true);
}

}  // namespace

void MultiplierFreespin::setSlotView(SlotView& view) {
    _slotView = &view;
    setupAssets();
}

void MultiplierFreespin::showIntroPopup(Sprite& popup, Callback callback) {
    playEffect("pop_intro_snd");
    runIntroPopup(popup, [this, &popup, callback = std::move(callback)] {
        popup.removeFromParent();
        getReady();
        callIfSet(callback);
    });
    _slotView->showMultiplierBar(true);
}

void MultiplierFreespin::getReady() {
    // Before enableSkip, which hides the button again where the app's bar stands in for it.
    _skip->setVisible(true);
    enableSkip();
    prepare();
}

void MultiplierFreespin::start() {
    std::ranges::for_each(MUSIC, playMusic);
    loadPlayList();
    if (_multiplierTextfield) {
        LocalizationProvider::setDynamicTextFieldLocalized(*_multiplierTextfield, {_currentMultiplier});
    }
    showFreespinLook();
    proocedFreespin();
}

void MultiplierFreespin::skipFreespin() {
    // The count is already 0 while the last spin turns, so that one cannot be skipped.
    if (!(_spinning || _animating) || _remainingFreespinCount <= 0) {
        return;
    }
    disableSkip();
    if (_spinning) {
        // The listener stays on, so the landing is still counted by onReelSpinned.
        _slotView->reel().ceaseRunningSpin();
    } else {
        // Or the pause would run out later and start one more spin on top of the next.
        _delayedCall.cancel();
        proocedFreespin();
    }
}

void MultiplierFreespin::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    _slotView->reel().setIsFreespin(false);
    fillAndShow(popup.child<TextField>("fs_counter"), _counterFreespins);
    // Includes what was won before the free spins: 100 and then 50 shows 150.
    fillAndShow(popup.child<TextField>("fs_total"), formatCoins(toCoins(_beginValue + _counterTotalPrizeWon)));
    std::ranges::for_each(END_SOUNDS, playEffect);
    limitShareToggle(popup, shareToggle);
    runEndPopup(popup, _totalPrizeWon, ShareReason::Freespins, [this, &popup, callback = std::move(callback)] {
        // The popup is handed on, since it stays until the scenery has faded.
        endFreespin(&popup);
        callIfSet(callback);
    });
}

void MultiplierFreespin::end() {
    endFreespin(nullptr);
}

void MultiplierFreespin::reset() {
    _counterTotalPrizeWon = 0;
    _lock = false;
}

void MultiplierFreespin::setupAssets() {
    // This layer is required, so the list is never empty and fadeScenery can read its front.
    _scenery = {&_slotView->child("bg_fs")};
    if (DisplayObject* foreground = _slotView->findChild("freespin_fg")) {
        _scenery.push_back(foreground);
    }
    _bgAnimations = _slotView->findChild<Sprite>("fs_bg_animations");
    _fsParticle = _slotView->findChild<ParticleSystem>("fs_particle");
    _retriggers = _slotView->findChild<Sprite>("retrigger");
    _fsBar = &_slotView->child<Sprite>("fs_btn_bar");
    _skip = &_fsBar->child<Button>("skip-button");
    _remainingFreespins = &_fsBar->child<TextField>("fs_counter");
    _multiplierTextfield = _fsBar->findChild<TextField>("fs_multiplier");

    _skip->on(Event::TRIGGERED, this, &MultiplierFreespin::onSkipPressed);
    _fsBar->setVisible(false);
    if (_retriggers) {
        for (const auto& item : _retriggers->children()) {
            item->setVisible(false);
        }
    }
}

void MultiplierFreespin::prepare() {
    _slotView->reel().setIsFreespin(true);
    // Taken before the first spin, as the view's total is then set to this value plus the wins.
    _beginValue = _slotView->totalWinTextfield().value();
    reset();
}

void MultiplierFreespin::loadPlayList() {
    setVisible(true);
    const std::vector<SlotTicket>& plays = _data.freespin.value().freeplays;
    _playList.assign(plays.begin(), plays.end());
    _counterFreespins = 0;
    // The ticket's prize without its line wins: 500 with 120 on lines leaves 380.
    _totalPrizeWon = toCoins(_data.prize - _data.linePrize);
    _currentMultiplier = _data.multiplier.value_or(0);
    showRemaining();
}

void MultiplierFreespin::showFreespinLook() {
    for (DisplayObject* layer : _scenery) {
        // Clear before visible, and the fade starts from this value.
        layer->setAlpha(0);
        layer->setVisible(true);
    }
    fadeScenery(1);
    _fsBar->setVisible(true);
    disableSkip();
    _slotView->reel().setIsFreespin(true);
    _slotView->baseGameLogo().setVisible(false);
    if (_fsParticle) {
        _fsParticle->start();
    }
    playBGAnimations();
}

void MultiplierFreespin::proocedFreespin() {
    Reel& reel = _slotView->reel();
    reel.hideDramaItems();
    _animating = false;
    if (_playList.empty()) {
        _delayedCall = delay(BEFORE_END_SECONDS, &MultiplierFreespin::onEndFreespins);
        disableSkip();
        return;
    }
    // Moved out of the list, so the prizes shown later stay valid while won spins are inserted
    // there.
    _currentPlay = std::move(_playList.front());
    _playList.pop_front();
    // After the pop, so the stored count is that of the spins still to come.
    setFsmbarValues();
    _slotView->payLinePanel().reset();
    reel.setIsFreespin(true);
    reel.spin(_currentPlay.drawnSymbols);
    reel.once(Event::COMPLETE, this, &MultiplierFreespin::onReelSpinned);
    _spinning = true;
    enableSkip();
}

void MultiplierFreespin::enableSkip() {
    _skip->setEnabled(true);
    // With an app bar our own button is hidden and the bar takes over its part.
    if (AppSlotButtonBar* bar = _slotView->appButtonBar()) {
        _skip->setVisible(false);
        bar->setInGameStatus();
    }
}

void MultiplierFreespin::disableSkip() {
    _skip->setEnabled(false);
    if (AppSlotButtonBar* bar = _slotView->appButtonBar()) {
        bar->setDisabled();
    }
}

void MultiplierFreespin::onSkipPressed() {
    disableSkip();
    skipFreespin();
}

void MultiplierFreespin::onReelSpinned() {
    ++_counterFreespins;
    _spinning = false;
    _animating = true;
    // What the spins that this one has won will pay is counted when they are played.
    const int ownWin = subtractCoins(_currentPlay.totalWin, _currentPlay.prizeOnFreespin);
    _counterTotalPrizeWon = addCoins(_counterTotalPrizeWon, ownWin);
    setFsmbarValues();
    const double seconds = _currentPlay.prizeList.empty() ? AFTER_MISS_SECONDS : showPrizes();
    _delayedCall = delay(seconds, &MultiplierFreespin::proocedFreespin);
}

double MultiplierFreespin::showPrizes() {
    Reel& reel = _slotView->reel();
    _slotView->payLinePanel().animate(_currentPlay.prizeList);
    for (const PrizeEntry& entry : _currentPlay.prizeList) {
        if (entry.freespin) {
            addWonSpins(entry);
        }
        reel.animate(entry.toAnimate, true);
        // An entry without a multiplier compares as less than 1, so the value is there whenever it
        // is read.
        if (entry.multiplier > 1) {
            reel.animateMultipliers(entry.toAnimate, *entry.multiplier, entry.multiplierSymbols);
        }
    }
    // Asked first, so a retrigger that also expands gets the longer pause.
    if (reel.animateExpandables(winningCells(_currentPlay))) {
        return AFTER_EXPANSION_SECONDS;
    }
    // Three seconds outlast an increase's flight of two, so the counter is up to date before the
    // next spin.
    return _currentPlay.isRetrigger ? AFTER_RETRIGGER_SECONDS : AFTER_WIN_SECONDS;
}

void MultiplierFreespin::addWonSpins(const PrizeEntry& entry) {
    const FreespinResult& won = *entry.freespin;
    // Until the flight ends, or a skip would spin on before the counter shows the new spins.
    disableSkip();
    // Asked of the entry, since one spin can hold both a retrigger and a new set.
    if (won.retriggers.empty()) {
        // A new set names no cell, so it starts from the entry's first, or from cell 0 when there
        // is none.
        animateIncrease(static_cast<int>(won.freeplays.size()), entry.toAnimate.empty() ? 0 : entry.toAnimate.front());
    }
    for (const RetriggerDraw& draw : won.retriggers) {
        animateIncrease(draw.freespins, draw.index);
    }
    playEffect("fs_retrigger_sparkles_snd");
    // In front, so they play next: A, B waiting and C, D won gives C, D, A, B.
    _playList.insert(_playList.begin(), won.freeplays.begin(), won.freeplays.end());
}

void MultiplierFreespin::animateIncrease(int count, int cell) {
    // Cells count along the rows: with five columns, cell 7 is row 1, column 2.
    const auto [row, column] = std::div(cell, REEL_COLUMNS);
    if (!_retriggers || column >= _retriggers->numChildren()) {
        return;
    }
    auto& item = dynamic_cast<Sprite&>(_retriggers->childAt(column));
    auto& text = item.child<TextField>("text");
    auto& sparks = item.child<ParticleSystem>("particle");

    const Reel& reel = _slotView->reel();
    const Point from = reel.position() + Point{reel.reelBounds().width / REEL_COLUMNS * static_cast<float>(column),
                                               reel.reelBounds().height / REEL_ROWS * static_cast<float>(row)};
    const Point to = reel.position() + Point{reel.width() / 2, -INCREASE_RISE};

    item.setVisible(true);
    text.setText("+" + std::to_string(count));
    text.setPosition(from);
    sparks.setEmitter(from);
    sparks.start(INCREASE_SECONDS);
    // There is one item per column, so a new increase takes it over from a flight still under way.
    cancelTweens(text);
    // One tween moves both the text and the emitter, which keeps them together; InBack first draws
    // them back a little.
    tween(text, INCREASE_SECONDS)
        .position(to - Point{text.width() / 2, 0})
        .value(0, 1,
               [&sparks, from, to](double way) { sparks.setEmitter(from + (to - from) * static_cast<float>(way)); })
        .ease(Ease::InBack)
        .then([this, &item] {
            item.setVisible(false);
            enableSkip();
            showRemaining();
            playEffect("fs_retrigger_update_spin_number_snd");
        });
}

void MultiplierFreespin::setFsmbarValues() {
    // The counter lags by one call, so that it includes a spin for as long as that turns.
    const int shown = std::exchange(_remainingFreespinCount, static_cast<int>(_playList.size()));
    _remainingFreespins->setText(std::to_string(shown));
    _slotView->setTotalWin(toCoins(_beginValue + _counterTotalPrizeWon));
}

void MultiplierFreespin::showRemaining() {
    _remainingFreespinCount = static_cast<int>(_playList.size());
    _remainingFreespins->setText(std::to_string(_remainingFreespinCount));
}

void MultiplierFreespin::onEndFreespins() {
    // Ends a round once; the lock opens again in reset.
    if (std::exchange(_lock, true)) {
        return;
    }
    _delayedCall.cancel();
    _slotView->payLinePanel().reset();
    _slotView->reel().stopAnimation();
    disableSkip();
    _skip->setVisible(false);

    std::ranges::for_each(MUSIC, stopMusic);
    if (_fsParticle) {
        _fsParticle->stop();
    }
    stopBGAnimations();
    callIfSet(_endCallback);
}

void MultiplierFreespin::fadeScenery(float alpha, Callback then) {
    const auto apply = [this](double value) {
        for (DisplayObject* layer : _scenery) {
            layer->setAlpha(static_cast<float>(value));
        }
    };
    _sceneryFade.cancel();
    // Starts from the present alpha, so a fade that cuts off another goes on without a jump.
    _sceneryFade = tween(SCENERY_FADE_SECONDS).value(_scenery.front()->alpha(), alpha, apply).then(std::move(then));
}

// Only the layers and the popup wait for the fade, which takes a second; the bar, the reels and
// the logo change at once. Null means there is no popup.
void MultiplierFreespin::endFreespin(Sprite* popup) {
    fadeScenery(0, [this, popup] {
        for (DisplayObject* layer : _scenery) {
            layer->setVisible(false);
        }
        if (popup) {
            popup->removeFromParent();
        }
    });
    _fsBar->setVisible(false);
    _slotView->reel().setIsFreespin(false);
    _slotView->baseGameLogo().setVisible(true);
}

}  // namespace pellamor::slot
