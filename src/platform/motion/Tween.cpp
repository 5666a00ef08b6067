/*
 * Runs a tween as a chain of legs inside one juggler task. The `Tween` handle holds the task
 * weakly, and its methods edit the last leg or the whole task through `describe`. When a leg's
 * delay is over, its start handler runs and its properties become movers from the values of that
 * moment; each step then applies the eased progress. Time left at the end of a leg passes to the
 * next one, and to tweens that the completion handler starts.
 */
#include "platform/motion/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/Path.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace pellamor {

namespace {

/// Sets a property for a progress, which an easing may take beyond 0 and 1.
using Mover = std::function<void(double progress)>;

void callHandler(const Callback& handler) {
    if (handler) {
        runLogged("a tween's handler", handler);
    }
}

}  // namespace

// One stretch of the tween, with its own delay, easing and handlers. It describes the movement;
// the movers made from it belong to the task, so a repeated leg can make new ones.
struct Tween::Leg {
    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    /// Each reads its starting value when the leg begins, and gives the mover from there.
    std::vector<std::function<Mover()>> properties;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
};

class Tween::Task final : public JugglerTask {
public:
    Task(Juggler& juggler, Lifeline owner, DisplayObject* object, double seconds)
        : legs{{seconds}}, _juggler(juggler), _owner(std::move(owner)), _object(object) {
        // Must be the `DisplayObject` pointer itself, since `cancelTweens` and `isTweening` find
        // the task by comparing this address.
        target = object;
        takesLeftover = true;
        if (object) {
            _objectAlive = object->lifeline();
            // Keeps the memory of a shared object in place while the task exists, since movers use
            // a raw pointer. It does not keep the tween going: `isDone` asks the lifeline.
            _objectHold = object->weak_from_this().lock();
        }
    }

    bool isDone() const override { return done || !_owner.isAlive() || (_object && !_objectAlive.isAlive()); }

    void advanceTime(double seconds) override {
        _time += seconds;
        // At most one round of the legs in a step, however short they are.
        for (std::size_t turn = 0; turn <= legs.size() && !isDone() && !paused && advanceLeg(); ++turn) {
        }
    }

    DisplayObject& object() const {
        if (!_object) {
            throw std::logic_error("This tween has no display object");
        }
        return *_object;
    }

    // A deque, because a handler may call `andThen` while `advanceLeg` holds a reference to a leg;
    // adding at the end of a deque leaves such references valid.
    std::deque<Leg> legs;
    bool repeats = false;

private:
    /// True when the leg has ended.
    bool advanceLeg() {
        const Leg& leg = legs[_legIndex];
        const double time = _time - leg.delay;
        // Still negative during the delay. After it, `begin` runs once for the leg, since `_begun`
        // stays set until the leg ends.
        if (time < -TIME_TOLERANCE || (!_begun && !begin(leg))) {
            return false;
        }
        const bool ended = time + TIME_TOLERANCE >= leg.seconds;
        // The end is exactly 1 whatever the easing, and a leg of 0 seconds has always ended here,
        // so it never divides by zero.
        const double progress = ended ? 1 : eased(leg.ease, time / leg.seconds);
        for (const Mover& mover : _movers) {
            mover(progress);
        }
        callHandler(leg.onUpdate);
        // A mover or the update handler may have cancelled the tween or disposed its object; the
        // completion handler is then not called.
        if (!ended || isDone()) {
            return false;
        }
        // With a delay of 0.5 and 1 second of movement, a `_time` of 1.6 leaves 0.1 for the next
        // leg. The floor of 0 is for a leg that the tolerance ended a hair early.
        _time = std::max(0.0, time - leg.seconds);
        _begun = false;
        _legIndex = (_legIndex + 1) % legs.size();
        // The index is 0 again after the last leg. All this state is settled before the completion
        // handler, so `isActive` is already false inside the last one.
        done = _legIndex == 0 && !repeats;
        _juggler.handOver(_time, [&] { callHandler(leg.onComplete); });
        return true;
    }

    /// False when the start handler has ended the tween.
    bool begin(const Leg& leg) {
        _begun = true;
        _movers.clear();
        // Comes before the starting values are read, so the handler can still place the object
        // where the movement is to begin.
        callHandler(leg.onStart);
        if (isDone()) {
            return false;
        }
        for (const auto& property : leg.properties) {
            _movers.push_back(property());
        }
        return true;
    }

    Juggler& _juggler;
    Lifeline _owner;
    DisplayObject* _object;
    Lifeline _objectAlive;
    Ref<Owner> _objectHold;
    std::vector<Mover> _movers;
    std::size_t _legIndex = 0;
    double _time = 0;  // since the leg before ended
    bool _begun = false;
};

Tween::Tween(Juggler& juggler, Lifeline owner, DisplayObject* target, double seconds) {
    auto task = std::make_shared<Task>(juggler, owner, target, seconds);
    _task = task;
    // Hands over the one lasting strong reference, so dropping the handle does not stop the tween.
    juggler.run(std::move(task), std::move(owner));
}

// Gives the edit the task and its last leg, so settings made after `andThen` apply to the new leg.
// With the task gone, nothing happens.
template <class Edit>
Tween& Tween::describe(Edit edit) {
    if (const auto task = _task.lock()) {
        edit(*task, task->legs.back());
    }
    return *this;
}

Tween& Tween::x(float to) {
    return targetProperty(&DisplayObject::x, &DisplayObject::setX, to);
}

Tween& Tween::y(float to) {
    return targetProperty(&DisplayObject::y, &DisplayObject::setY, to);
}

Tween& Tween::scaleX(float to) {
    return targetProperty(&DisplayObject::scaleX, &DisplayObject::setScaleX, to);
}

Tween& Tween::scaleY(float to) {
    return targetProperty(&DisplayObject::scaleY, &DisplayObject::setScaleY, to);
}

Tween& Tween::width(float to) {
    return targetProperty(&DisplayObject::width, &DisplayObject::setWidth, to);
}

Tween& Tween::height(float to) {
    return targetProperty(&DisplayObject::height, &DisplayObject::setHeight, to);
}

Tween& Tween::alpha(float to) {
    return targetProperty(&DisplayObject::alpha, &DisplayObject::setAlpha, to);
}

Tween& Tween::rotation(float to) {
    return targetProperty(&DisplayObject::rotation, &DisplayObject::setRotation, to);
}

Tween& Tween::targetProperty(float (DisplayObject::*get)() const, void (DisplayObject::*set)(float), float to) {
    return describe([&](Task& task, Leg&) {
        // Throws `std::logic_error` for a tween without a display object; `value` and `property`
        // work without one.
        DisplayObject* object = &task.object();
        property([=] { return (object->*get)(); }, to, [=](double now) { (object->*set)(static_cast<float>(now)); });
    });
}

Tween& Tween::value(double from, double to, std::function<void(double)> apply) {
    return property([from] { return from; }, to, std::move(apply));
}

Tween& Tween::property(std::function<double()> from, double to, std::function<void(double)> apply) {
    return describe([&](Task&, Leg& leg) {
        leg.properties.emplace_back([from = std::move(from), to, apply = std::move(apply)]() -> Mover {
            // Read when the leg begins, so a second leg goes on from where the first one stopped.
            // In a repeated tween it is read every round: a lone `x(100)` moves in the first round
            // and then starts from 100, while `value` starts from its fixed number each time.
            return [start = from(), to, apply](double progress) {
                // The end value is set exactly, without rounding. An easing that overshoots passes
                // it on the way: from 10 to 20, a progress of 1.1 gives 21.
                apply(progress == 1 ? to : start + (to - start) * progress);
            };
        });
    });
}

Tween& Tween::curve(std::vector<Point> points) {
    return follow(std::move(points), Path::bending);
}

Tween& Tween::curveThrough(std::vector<Point> points, float curviness) {
    return follow(std::move(points), [curviness](const auto& all) { return Path::through(all, curviness); });
}

Tween& Tween::follow(std::vector<Point> points, std::function<Path(const std::vector<Point>&)> makePath) {
    return describe([&](Task& task, Leg& leg) {
        leg.properties.emplace_back(
            [object = &task.object(), points = std::move(points), makePath = std::move(makePath)]() -> Mover {
                // The object's position at the start of the leg is the first point, so the path
                // never lacks one, even when no points were given.
                std::vector<Point> all{object->position()};
                all.insert(all.end(), points.begin(), points.end());
                return [object, path = makePath(all)](double progress) { object->setPosition(path.at(progress)); };
            });
    });
}

Tween& Tween::ease(Ease ease) {
    return describe([&](Task&, Leg& leg) { leg.ease = ease; });
}

Tween& Tween::delay(double seconds) {
    return describe([&](Task&, Leg& leg) { leg.delay = seconds; });
}

Tween& Tween::onStart(Callback callback) {
    return describe([&](Task&, Leg& leg) { leg.onStart = std::move(callback); });
}

Tween& Tween::onUpdate(Callback callback) {
    return describe([&](Task&, Leg& leg) { leg.onUpdate = std::move(callback); });
}

Tween& Tween::then(Callback onComplete) {
    return describe([&](Task&, Leg& leg) { leg.onComplete = std::move(onComplete); });
}

Tween& Tween::andThen(double seconds) {
    return describe([&](Task& task, Leg&) { task.legs.push_back({seconds}); });
}

Tween& Tween::repeatForever() {
    // Belongs to the whole chain: after the last leg the first one begins again, with its delay.
    return describe([](Task& task, Leg&) { task.repeats = true; });
}

void Tween::cancel() {
    // Movement stops where it is, with no jump to the end values and no completion handler.
    describe([](Task& task, Leg&) { task.done = true; });
}

void Tween::pause() {
    describe([](Task& task, Leg&) { task.paused = true; });
}

void Tween::resume() {
    describe([](Task& task, Leg&) { task.paused = false; });
}

bool Tween::isActive() const {
    const auto task = _task.lock();
    return task && !task->isDone();
}

void cancelTweens(const DisplayObject& target) {
    // Finds tasks in the current runtime's juggler alone. Delayed calls leave `target` null, so
    // they are not cancelled.
    juggler().cancelTasksOn(&target);
}

bool isTweening(const DisplayObject& target) {
    return juggler().hasTaskOn(&target);
}

}  // namespace pellamor
