/*
 * Implements a delayed call as a task that the juggler owns and advances, while the handle holds a
 * weak pointer to it. The handle's methods change the task's fields directly, and do nothing once
 * the juggler has dropped it. The task counts up the time waited and makes at most one call in a
 * step.
 */
#include "platform/motion/DelayedCall.h"

#include "platform/motion/Juggler.h"

#include <algorithm>
#include <optional>

namespace pellamor {

class DelayedCall::Task final : public JugglerTask {
public:
    Task(Lifeline owner, double delay, Callback callback)
        : _owner(std::move(owner)), _delay(delay), _callback(std::move(callback)) {}

    bool isDone() const override { return done || !_owner.isAlive(); }

    void advanceTime(double seconds) override {
        waited += seconds;
        if (waited + TIME_TOLERANCE < _delay) {
            return;
        }
        // Time beyond the delay counts towards the next call, but no more than one delay of it.
        // With a delay of 1, a wait of 1.25 leaves 0.25, and a wait of 5 leaves 1, not 4.
        waited = std::min(waited - _delay, _delay);
        // Settled before the callback runs, so `isPending` is already false inside the last call.
        done = callsLeft && --*callsLeft <= 0;
        if (_callback) {
            runLogged("a delayed call", _callback);
        }
    }

    double waited = 0;
    // Empty means without end.
    std::optional<int> callsLeft = 1;

private:
    Lifeline _owner;
    double _delay;
    Callback _callback;
};

DelayedCall::DelayedCall(Juggler& juggler, Lifeline owner, double seconds, Callback callback) {
    auto task = std::make_shared<Task>(owner, seconds, std::move(callback));
    _task = task;
    juggler.run(std::move(task), std::move(owner));
}

DelayedCall& DelayedCall::repeat(int times) {
    if (const auto task = _task.lock()) {
        task->callsLeft = times;
        // A count of 0 or less ends the call, and a call that is already done stays done.
        task->done |= times <= 0;
    }
    return *this;
}

DelayedCall& DelayedCall::repeatForever() {
    if (const auto task = _task.lock()) {
        task->callsLeft.reset();
    }
    return *this;
}

void DelayedCall::reset() {
    if (const auto task = _task.lock()) {
        task->waited = 0;
    }
}

void DelayedCall::cancel() {
    if (const auto task = _task.lock()) {
        task->done = true;
    }
}

void DelayedCall::pause() {
    if (const auto task = _task.lock()) {
        task->paused = true;
    }
}

void DelayedCall::resume() {
    if (const auto task = _task.lock()) {
        task->paused = false;
    }
}

bool DelayedCall::isPending() const {
    const auto task = _task.lock();
    return task && !task->isDone();
}

}  // namespace pellamor
