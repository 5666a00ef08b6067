#include "platform/motion/Juggler.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace pellamor {

void Juggler::add(Animatable& animatable, Lifeline owner) {
    if (!contains(animatable)) {
        _entries.push_back({&animatable, std::move(owner)});
    }
}

void Juggler::remove(const Animatable& animatable) {
    for (Entry& entry : _entries) {
        if (entry.animatable == &animatable) {
            entry.animatable = nullptr;
        }
    }
}

bool Juggler::contains(const Animatable& animatable) const {
    return std::ranges::any_of(_entries,
                               [&](const Entry& entry) { return entry.animatable == &animatable && entry.isLive(); });
}

void Juggler::run(std::shared_ptr<JugglerTask> task, Lifeline owner) {
    const double headStart = task->takesLeftover ? _leftover : 0;
    _entries.push_back({task.get(), std::move(owner), std::move(task), headStart});
}

void Juggler::cancelTasksOn(const void* target) {
    for (Entry& entry : _entries) {
        if (entry.task && entry.task->target == target) {
            entry.task->done = true;
        }
    }
}

void Juggler::cancelTasksOf(const Lifeline& owner) {
    for (Entry& entry : _entries) {
        if (entry.task && entry.owner == owner) {
            entry.task->done = true;
        }
    }
}

bool Juggler::hasTaskOn(const void* target) const {
    return std::ranges::any_of(
        _entries, [&](const Entry& entry) { return entry.task && entry.task->target == target && entry.isLive(); });
}

void Juggler::advanceTime(double seconds) {
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        advanceEntry(index, seconds);
    }
    advanceFollowers(count);
    sweep();
}

void Juggler::advanceFollowers(std::size_t first) {
    // Only now, when the tweens that they follow have all had their last word. A follower that ends at once can
    // have followers of its own; an endless line of those must not hold up the frame.
    constexpr int MAX_GENERATIONS = 16;
    for (int generation = 0; generation < MAX_GENERATIONS && first < _entries.size(); ++generation) {
        for (const std::size_t end = _entries.size(); first < end; ++first) {
            if (const double headStart = _entries[first].headStart; headStart > TIME_TOLERANCE) {
                advanceEntry(first, headStart);
            }
        }
    }
}

void Juggler::advanceEntry(std::size_t index, double seconds) {
    const Entry& entry = _entries[index];
    if (entry.isLive() && !(entry.task && entry.task->paused)) {
        runLogged("an animation", [animatable = entry.animatable, seconds] { animatable->advanceTime(seconds); });
    }
}

void Juggler::sweep() {
    // Letting go of a task can dispose what it held, which may call back in here; so the list is tidied first.
    for (Entry& entry : _entries) {
        if (!entry.isLive()) {
            entry.animatable = nullptr;
            if (entry.task) {
                _spent.push_back(std::move(entry.task));
            }
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.animatable; });
    _spent.clear();
}

void Juggler::clear() {
    while (!_entries.empty()) {
        std::exchange(_entries, {});
    }
}

Juggler& juggler() {
    return Runtime::current().juggler();
}

}  // namespace pellamor
