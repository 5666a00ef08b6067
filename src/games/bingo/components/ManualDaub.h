#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Juggler.h"

namespace pellamor {
class IncrementalLabel;
class MovieClip;
}  // namespace pellamor

namespace pellamor::bingo {

/// The gauge of the time that a player has to finish daubing. It counts down after the last ball, and dispatches
/// `GameEvent::DAUB_TIMER_EXPIRED` when the time is up.
class ManualDaub : public Sprite, public Animatable {
public:
    ManualDaub();

    void init();

    void activate();
    void deactivate();
    bool isActivated() const { return _activated; }
    /// The countdown has been started; it may be paused or over.
    bool isRunning() const { return _startedDaubTimer; }

    void setDaubTimer(int seconds);
    void startDaubTimer();
    void pauseDaubTimer();
    void resumeDaubTimer();
    /// While held, as under a popup, the countdown neither runs nor ticks; it goes on where it was when released.
    void setHeld(bool held);
    /// Stops the countdown without its expiring.
    void setDaubTimerComplete() { _daubTimerComplete = true; }
    double getDaubTimeLeft() const { return _currentDaubExtraTime; }
    /// The penalty for a wrong daub, also before the countdown.
    void discountDaubTime();

    const Callback& daubTimerExpired() const { return _daubTimerExpired; }
    void setDaubTimerExpired(Callback callback) { _daubTimerExpired = std::move(callback); }

    void advanceTime(double elapsedTime) override;

private:
    void showTime();

    Callback _daubTimerExpired;
    MovieClip* _daubTimeGauge = nullptr;
    int _usableFrames = 0;
    IncrementalLabel* _daubTimeLabel = nullptr;
    bool _activated = false;
    bool _startedDaubTimer = false;
    bool _daubTimerComplete = false;
    double _currentDaubExtraTime = 0;
    int _totalDaubExtraTime = 0;
    bool _daubTimerPaused = false;
    bool _held = false;
};

}  // namespace pellamor::bingo
