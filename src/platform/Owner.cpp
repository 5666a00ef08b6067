/*
 * Ties deferred work to its owner through one shared flag. Lifelines hold that flag, and disposal
 * or destruction turns it false, so work that checks its lifeline is dropped.
 */
#include "platform/Owner.h"

#include "platform/Runtime.h"

namespace pellamor {

Owner::~Owner() {
    if (_alive) {
        *_alive = false;
    }
}

void Owner::dispose() {
    if (std::exchange(_disposed, true)) {
        return;
    }
    // Lowered before `onDispose` runs, so guarded callbacks set off from there already do nothing.
    if (_alive) {
        *_alive = false;
    }
    onDispose();
}

Lifeline Owner::lifeline() const {
    if (!_alive) {
        // Starts from `_disposed`, so a lifeline first asked for after disposal is dead from the
        // start.
        _alive = std::make_shared<bool>(!_disposed);
    }
    return Lifeline(_alive);
}

DelayedCall Owner::delay(double seconds, Callback callback) const {
    return {juggler(), lifeline(), seconds, std::move(callback)};
}

Tween Owner::tween(DisplayObject& target, double seconds) const {
    return {juggler(), lifeline(), &target, seconds};
}

Tween Owner::tween(double seconds) const {
    return {juggler(), lifeline(), nullptr, seconds};
}

void Owner::cancelMotion() const {
    juggler().cancelTasksOf(lifeline());
}

void Owner::post(Callback callback) const {
    Runtime::current().post(*this, std::move(callback));
}

void releaseOwner(Owner* owner) noexcept {
    // If disposal throws, or there is no runtime, this pointer still frees the owner on return.
    std::unique_ptr<Owner> last(owner);
    runLogged("a disposal", [&] {
        last->dispose();
        if (Runtime::exists()) {
            // Boxed, since a shared pointer straight to it would let `refTo` hand it out again.
            Runtime::current().keepUntilFrameEnd(std::make_shared<std::unique_ptr<Owner>>(std::move(last)));
        }
    });
}

}  // namespace pellamor
