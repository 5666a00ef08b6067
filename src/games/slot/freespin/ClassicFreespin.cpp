/*
 * Plays the free spins of a ticket on a reel of its own. start fills the play list and raises the
 * popup; from then on playNextSpin, the reel's landing and a pause after a win follow one another
 * until the list is empty, where the chain just stops. A skip breaks in during a spin or a pause
 * and goes straight to the next spin. The current play is emptied when it is counted, so a landing
 * and a skip cannot both add its win. onGameEnds shows the total, then resets and fades back.
 */
#include "games/slot/freespin/ClassicFreespin.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/slot/RoundSummary.h"
#include "games/slot/component/PaylinesPanel.h"
#include "games/slot/component/Reel.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::slot {
namespace {

constexpr std::array MUSIC{"freespins_loop", "freespins_fx_loop"};
constexpr double POPUP_FADE_SECONDS = 2;
constexpr double AFTER_WIN_SECONDS = 2;
constexpr double AFTER_EXPANSION_SECONDS = 4;

}  // namespace

void ClassicFreespin::init(LibraryLoader& library) {
    MiniGame::init(library);
    auto& bar = child<Sprite>("fs_btn_bar");
    _reel = &child<Reel>("reel");
    _paylines = &child<PaylinesPanel>("payline");
    _logo = &child<MovieClip>("logo");
    _popupFreespin = &child<Sprite>("popup_fs");
    _popupWon = &child<Sprite>("popup_fs_win");
    _scenery = {&child("bg_fs"), &child("freespin_fg"), &bar};
    _fsParticle = findChild<ParticleSystem>("fs_particle");
    _skip = &bar.child<MovieClip>("skip_btn");
    _remainingFreespins = &bar.child<TextField>("fs_counter");
    _totalWon = &bar.child<TextField>("fs_total");
    _popupFreespin->setVisible(true);
    _popupWon->setVisible(false);
    _paylines->setPayline(_reel->reelConfiguration(), SlotConfig::readPaylines(library.mathObject()));
    _paylines->init();
    // A line that has just been built is shown, and only a win should show it.
    _paylines->resetLines();

    _skipArea = &bar.add<Quad>(_skip->width(), _skip->height(), BLACK);
    _skipArea->setPosition(_skip->position());
    // Kept at alpha 0: it only takes the touches for the skip clip at the same place.
    _skipArea->setAlpha(0);
    std::ranges::for_each(MUSIC, playMusic);
}

void ClassicFreespin::start() {
    const std::vector<SlotTicket>& plays = _data.freespin.value().freeplays;
    // A copy, since playing takes spins off the front.
    _playList.assign(plays.begin(), plays.end());
    _remainingFreespins->setText(std::to_string(plays.size()));
    _popupFreespin->child<TextField>("fs_total").setText(std::to_string(plays.size()));
    _totalWon->setText("0");
    // Only now, since a scene has no parent while it is being built.
    _btnbar = parent() ? parent()->findChild<Sprite>("btn_bar") : nullptr;

    fadeScenery(true);
    _reel->setIsFreespin(true);
    if (_fsParticle) {
        _fsParticle->start();
    }
    _popupFreespin->setVisible(true);
    _popupFreespin->setScale(0);
    // Two seconds to rise, two to stay and two to fade, so the first spin starts after six.
    tween(*_popupFreespin, POPUP_RAISE_TIME)
        .scale(1)
        .andThen(POPUP_FADE_SECONDS)
        .delay(POPUP_UP_TIME)
        .alpha(0)
        .then([this] {
            _popupFreespin->setVisible(false);
            // Back to opaque, or the next start would raise an invisible popup.
            _popupFreespin->setAlpha(1);
            // Skipping starts only with the first spin; earlier there is no play to cut short.
            _skipArea->on(TouchEvent::TOUCH, this, &ClassicFreespin::onSkipTouch);
            playNextSpin();
        });
}

void ClassicFreespin::fadeScenery(bool in) {
    for (DisplayObject* layer : _scenery) {
        layer->setVisible(true);
        layer->setAlpha(in ? 0 : 1);
        tween(*layer, POPUP_RAISE_TIME).alpha(in ? 1 : 0).then([layer, in] { layer->setVisible(in); });
    }
    if (_btnbar) {
        // Untouchable during a fade in either direction, and given back only once our scenery has
        // gone.
        _btnbar->setTouchable(false);
        tween(*_btnbar, POPUP_RAISE_TIME).alpha(in ? 0 : 1).then([bar = _btnbar, in] { bar->setTouchable(!in); });
    }
}

void ClassicFreespin::playNextSpin() {
    if (_playList.size() <= 1) {
        // The last spin cannot be skipped.
        _skipArea->off(TouchEvent::TOUCH, this);
    }
    if (_playList.empty()) {
        return;
    }
    _currentPlay = std::move(_playList.front());
    _playList.pop_front();
    _reel->spin(_currentPlay->drawnSymbols);
    _reel->once(Event::COMPLETE, this, &ClassicFreespin::onReelComplete);
    _paylines->reset();
    _logo->restart();
}

void ClassicFreespin::onReelComplete() {
    // A copy, because countCurrentPlay empties the member and the prizes are still needed.
    const SlotTicket play = _currentPlay.value();
    countCurrentPlay();
    if (play.prizeList.empty()) {
        playNextSpin();
        return;
    }
    _paylines->animate(play.prizeList);
    for (const PrizeEntry& entry : play.prizeList) {
        _reel->animate(entry.toAnimate, true);
    }
    const bool expands = _reel->animateExpandables(winningCells(play));
    _delayedCall = delay(expands ? AFTER_EXPANSION_SECONDS : AFTER_WIN_SECONDS, &ClassicFreespin::playNextSpin);
}

void ClassicFreespin::countCurrentPlay() {
    // Empties the play as it takes it: a skip during the pause after a landing finds nothing and
    // adds nothing.
    if (const auto play = std::exchange(_currentPlay, std::nullopt)) {
        _counterTotalPrizeWon = addCoins(_counterTotalPrizeWon, play->totalWin);
        // The current spin has already left the list, so the third of ten leaves 7.
        _remainingFreespins->setText(std::to_string(_playList.size()));
        _totalWon->setText(std::to_string(_counterTotalPrizeWon));
    }
}

void ClassicFreespin::onSkipTouch(const TouchEvent& event) {
    // The phase is tested first, so that a touch that begins or moves does not set the lock.
    if (event.phase() != TouchPhase::Ended || std::exchange(_skipLocked, true)) {
        return;
    }
    _skip->restart();
    _skip->once(Event::COMPLETE, this, [this] { _skipLocked = false; });

    // A spin that is cut short still counts, and its landing must not pass for that of the next.
    _reel->off(Event::COMPLETE, this);
    _reel->ceaseRunningSpin();
    // Before playNextSpin, which overwrites the play.
    countCurrentPlay();
    _reel->stopAnimation();
    _paylines->stopAnimation();
    // Without this, a skip during the pause after a win would leave a second playNextSpin to come,
    // in the middle of the new spin.
    _delayedCall.cancel();
    playNextSpin();
}

void ClassicFreespin::onGameEnds(const Callback& /*callback*/) {
    _paylines->reset();
    _reel->stopAnimation();
    _skipArea->off(TouchEvent::TOUCH, this);
    std::ranges::for_each(MUSIC, stopMusic);
    playEffect("popup_credits_won");

    _popupWon->child<TextField>("fs_total").setText(_totalWon->text());
    _popupWon->setVisible(true);
    _popupWon->setScale(0);
    tween(*_popupWon, POPUP_RAISE_TIME).scale(1);
    // Four seconds: two for the popup to rise and two to read it.
    delay(POPUP_RAISE_TIME + SHOW_PRIZE_DELAY, [this] {
        reset();
        fadeScenery(false);
        if (_fsParticle) {
            _fsParticle->stop();
        }
    });
}

void ClassicFreespin::reset() {
    _reel->setIsFreespin(false);
    _popupWon->setVisible(false);
    _popupWon->setScale(1);
    _popupWon->setAlpha(1);
    _counterTotalPrizeWon = 0;
    _skipLocked = false;
}

}  // namespace pellamor::slot
