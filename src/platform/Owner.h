#pragma once

#include "platform/Callback.h"
#include "platform/Lifeline.h"
#include "platform/motion/DelayedCall.h"
#include "platform/motion/Tween.h"

#include <concepts>
#include <memory>

namespace pellamor {

template <class T>
using Ref = std::shared_ptr<T>;

/// Something on whose behalf work can be left for later: listeners, tweens, delayed calls, requests, loads.
/// All of that work is dropped when the owner is disposed or destroyed, so its lambdas may hold `this`.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Ends the object's working life. Safe to repeat, and safe inside its own handlers.
    void dispose();
    bool isDisposed() const { return _disposed; }
    Lifeline lifeline() const;

    /// Wraps a function for someone else to keep: it does nothing (and answers a default) once we are disposed.
    template <class Function>
    auto guard(Function function) const {
        return [alive = lifeline(), function = std::move(function)]<class... Args>(
                   Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
            using Result = std::invoke_result_t<const Function&, Args...>;
            return alive.isAlive() ? function(std::forward<Args>(args)...) : Result();
        };
    }

    /// As above, for one of our own member functions: `popup.setCloseCallback(guard(&GameLoader::closePopup))`.
    template <class Self, class Result, class... Args>
    auto guard(Result (Self::*method)(Args...)) {
        return guard([self = static_cast<Self*>(this), method](Args... args) -> Result {
            return (self->*method)(std::forward<Args>(args)...);
        });
    }

    /// Calls back after some seconds of the juggler's time, which stands still while the app is inactive.
    DelayedCall delay(double seconds, Callback callback) const;

    template <class Self>
    DelayedCall delay(double seconds, void (Self::*method)()) {
        return delay(seconds, guard(method));
    }

    /// Starts a tween of a display object, which the tween keeps in memory. It ends with either of us.
    Tween tween(DisplayObject& target, double seconds) const;
    /// Starts a tween of plain numbers; see `Tween::value`.
    Tween tween(double seconds) const;
    /// Cancels every tween and delayed call made through this owner.
    void cancelMotion() const;

    /// Calls back between this frame and the next, also while the app is inactive.
    void post(Callback callback) const;

protected:
    /// Runs once, from `dispose()`. An override ends by calling its base's.
    virtual void onDispose() {}

private:
    mutable std::shared_ptr<bool> _alive;  // made on first use: most images never own anything
    bool _disposed = false;
};

/// What happens to a shared owner when its last `Ref` goes: disposed at once, freed at the end of the frame.
void releaseOwner(Owner* owner) noexcept;

/// Makes a shared owner. Display objects are always made this way, or by `Sprite::add`.
template <std::derived_from<Owner> T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), releaseOwner);
}

/// Another reference to something made by `make`. Not for use in its constructor or its `onDispose`.
template <std::derived_from<Owner> T>
Ref<T> refTo(T& owner) {
    return Ref<T>(owner.shared_from_this(), &owner);
}

}  // namespace pellamor
