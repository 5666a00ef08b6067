/*
 * Counts down a time limit, with a gauge, a label and a ticking sound that follow it. The juggler
 * calls advanceTime(), which takes time off only while the countdown is started and neither
 * complete, paused nor held. Pausing and holding are separate flags, so releasing a hold does not
 * resume a paused countdown. Set the time before starting: starting does not refill it.
 */
#include "games/bingo/components/ManualDaub.h"

#include "core/events/GameEvent.h"
#include "core/sounds/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/IncrementalLabel.h"

namespace pellamor::bingo {
namespace {

constexpr double PENALTY_SECONDS = 2;
constexpr std::string_view TICKING = "manual_timer_loop_snd";

}  // namespace

ManualDaub::ManualDaub() {
    juggler().add(*this);
}

void ManualDaub::init() {
    _daubTimeGauge = &child<MovieClip>("time_gauge");
    _daubTimeGauge->stop();
    // The index of the last frame, which the gauge reaches when no time is left.
    _usableFrames = _daubTimeGauge->numFrames() - 1;
    _daubTimeLabel = &child<IncrementalLabel>("daub_time_label");
}

void ManualDaub::activate() {
    _daubTimeGauge->setCurrentFrame(0);
    _activated = true;
    setVisible(true);
}

void ManualDaub::deactivate() {
    _activated = _startedDaubTimer = _daubTimerComplete = false;
    setVisible(false);
}

void ManualDaub::setDaubTimer(int seconds) {
    _currentDaubExtraTime = _totalDaubExtraTime = seconds;
    _daubTimeLabel->setValue(seconds);
}

void ManualDaub::startDaubTimer() {
    _startedDaubTimer = true;
    _daubTimerComplete = false;
    resumeDaubTimer();
}

void ManualDaub::pauseDaubTimer() {
    _daubTimerPaused = true;
    stopEffect(TICKING);
}

void ManualDaub::resumeDaubTimer() {
    _daubTimerPaused = false;
    // Stops a loop that may already be playing, so that two never sound together.
    stopEffect(TICKING);
    if (!_held) {
        loopEffect(TICKING);
    }
}

void ManualDaub::setHeld(bool held) {
    if (held == _held) {
        return;
    }
    _held = held;
    if (held) {
        stopEffect(TICKING);
    } else if (_startedDaubTimer && !_daubTimerComplete && !_daubTimerPaused) {
        // The sound comes back only if the countdown would really go on.
        loopEffect(TICKING);
    }
}

void ManualDaub::discountDaubTime() {
    // Never goes below zero: 1.5 seconds left become 0. Expiry is not reported here but by the
    // next advanceTime() of a running countdown.
    _currentDaubExtraTime = std::max(_currentDaubExtraTime - PENALTY_SECONDS, 0.0);
    showTime();
}

void ManualDaub::advanceTime(double elapsedTime) {
    if (!_startedDaubTimer || _daubTimerComplete || _daubTimerPaused || _held) {
        return;
    }
    _currentDaubExtraTime -= elapsedTime;
    if (_currentDaubExtraTime <= 0) {
        _currentDaubExtraTime = 0;
        // Set before the callback and the event, so both find the countdown complete and later
        // frames do not report it again.
        _daubTimerComplete = true;
        callIfSet(_daubTimerExpired);
        dispatch(GameEvent::DAUB_TIMER_EXPIRED);
        stopEffect(TICKING);
        playEffect("manual_timer_end_snd");
    }
    showTime();
}

void ManualDaub::showTime() {
    // With no total the share is 1, which avoids a division by zero and keeps the gauge at its
    // first frame.
    const double share = _totalDaubExtraTime > 0 ? _currentDaubExtraTime / _totalDaubExtraTime : 1;
    // Fills as time runs out: with 10 usable frames and 5 of 20 seconds left, the share is 0.25
    // and the frame is 7.5, cut to 7.
    _daubTimeGauge->setCurrentFrame(static_cast<int>(_usableFrames - _usableFrames * share));
    _daubTimeLabel->setValue(_currentDaubExtraTime);
}

}  // namespace pellamor::bingo
