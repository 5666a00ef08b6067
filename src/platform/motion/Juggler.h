#pragma once

#include "platform/Lifeline.h"

#include <memory>
#include <vector>

namespace pellamor {

/// Sums of steps miss a round number of seconds by a hair; this much short still counts as having got there.
inline constexpr double TIME_TOLERANCE = 1e-7;

/// Something that moves with time.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

/// An animatable that the juggler itself keeps until it is done: a tween or a delayed call.
class JugglerTask : public Animatable {
public:
    virtual bool isDone() const { return done; }

    bool done = false;
    bool paused = false;
    const void* target = nullptr;
    /// Whether the task takes up the time that its maker left over; see `Juggler::handOver`.
    bool takesLeftover = false;
};

/// Advances animatables in the order in which they were added. Adding and removing during a step is safe;
/// what is added during a step first moves in the next.
class Juggler {
public:
    /// Adds an object that is its own owner, such as a clip. Adding it twice adds it once.
    template <class T>
    void add(T& animatable) {
        add(animatable, animatable.lifeline());
    }
    void add(Animatable& animatable, Lifeline owner);
    void remove(const Animatable& animatable);
    bool contains(const Animatable& animatable) const;

    void run(std::shared_ptr<JugglerTask> task, Lifeline owner);
    void cancelTasksOn(const void* target);
    void cancelTasksOf(const Lifeline& owner);
    bool hasTaskOn(const void* target) const;

    /// Runs what follows a finished tween. Tweens started meanwhile move by `leftover` before the step is over.
    template <class Function>
    void handOver(double leftover, Function&& follow) {
        _leftover = leftover;
        follow();
        _leftover = 0;
    }

    void advanceTime(double seconds);
    void clear();

private:
    struct Entry {
        Animatable* animatable;  // null once removed
        Lifeline owner;
        std::shared_ptr<JugglerTask> task;
        double headStart = 0;

        bool isLive() const { return animatable && owner.isAlive() && !(task && task->isDone()); }
    };

    void advanceEntry(std::size_t index, double seconds);
    void advanceFollowers(std::size_t first);
    void sweep();

    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<JugglerTask>> _spent;
    double _leftover = 0;
};

/// The current runtime's juggler.
Juggler& juggler();

}  // namespace pellamor
