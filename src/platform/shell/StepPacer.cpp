#include "platform/shell/StepPacer.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace pellamor {

namespace {

/// A step may run this much early, so that a display at our own rate gets one a frame despite the jitter.
constexpr double EARLINESS = 0.25;

}  // namespace

int StepPacer::stepsFor(double secondsPassed) {
    _owed = std::min<double>(_owed + secondsPassed / Runtime::STEP, MAX_STEPS);
    const auto steps = static_cast<int>(_owed + EARLINESS);
    _owed -= steps;
    return steps;
}

double StepPacer::secondsToNextStep() const {
    return (1 - _owed) * Runtime::STEP;
}

}  // namespace pellamor
