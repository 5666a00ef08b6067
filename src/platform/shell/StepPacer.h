#pragma once

namespace pellamor {

/// Works out how many fixed steps the real time between frames is worth.
class StepPacer {
public:
    /// After a longer hitch the rest of the time is dropped: the game slows down rather than jumps.
    static constexpr int MAX_STEPS = 6;

    int stepsFor(double secondsPassed);
    /// How long after the last `stepsFor` the next step is due.
    double secondsToNextStep() const;

private:
    double _owed = 0;  // in steps
};

}  // namespace pellamor
