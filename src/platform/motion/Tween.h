#pragma once

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Lifeline.h"
#include "platform/motion/Ease.h"

#include <memory>
#include <vector>

namespace pellamor {

class DisplayObject;
class Juggler;
class Path;

/// A handle on a running tween, and the way to describe it; see `Owner::tween`.
///
///     _drop = tween(popup, DROP_SECONDS).y(centerY).ease(Ease::OutBounce).then([this] { enableButtons(); });
///
/// Properties start from the values they have when the tween (after its delay) begins. A tween that follows another,
/// through `andThen` or from its `then`, gets the time that was left of the step. Dropping the handle leaves the tween
/// running, and an empty or spent handle ignores everything.
class Tween {
public:
    Tween() = default;
    Tween(Juggler& juggler, Lifeline owner, DisplayObject* target, double seconds);

    Tween& x(float to);
    Tween& y(float to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(float to);
    Tween& scaleY(float to);
    Tween& scale(float to) { return scaleX(to).scaleY(to); }
    Tween& width(float to);
    Tween& height(float to);
    Tween& alpha(float to);
    /// In radians; any number of turns is turned in full.
    Tween& rotation(float to);

    /// Any number: `apply` is handed each value on the way.
    Tween& value(double from, double to, std::function<void(double)> apply);
    /// As above, starting from what `from` answers when the tween begins.
    Tween& property(std::function<double()> from, double to, std::function<void(double)> apply);

    /// Moves to the last point along a bezier path that bends towards the points before it.
    Tween& curve(std::vector<Point> points);
    /// Moves to the last point along a bezier path that passes through every point.
    Tween& curveThrough(std::vector<Point> points, float curviness = 1);

    /// Linear unless told otherwise.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& then(Callback onComplete);

    /// Chains another leg on the same target; what follows describes that leg. The handle stands for all of them.
    Tween& andThen(double seconds);
    /// Goes through its legs again and again, until it is cancelled.
    Tween& repeatForever();

    /// Stops where it is, without calling back.
    void cancel();
    void pause();
    void resume();
    /// False from the moment the last leg's `then` begins.
    bool isActive() const;

private:
    class Task;
    struct Leg;

    /// Lets `edit` change the leg being described, unless the handle is spent.
    template <class Edit>
    Tween& describe(Edit edit);
    Tween& targetProperty(float (DisplayObject::*get)() const, void (DisplayObject::*set)(float), float to);
    Tween& follow(std::vector<Point> points, std::function<Path(const std::vector<Point>&)> makePath);

    std::weak_ptr<Task> _task;
};

/// Cancels every tween of the object, whoever made it.
void cancelTweens(const DisplayObject& target);
bool isTweening(const DisplayObject& target);

}  // namespace pellamor
