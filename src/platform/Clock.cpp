/*
 * Tells the time from the system, or from the steps the runtime has made.
 */
#include "platform/Clock.h"

#include "platform/Runtime.h"

#include <chrono>
#include <cmath>

namespace pellamor {

std::int64_t SystemClock::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SteppedClock::epochMillis() const {
    // Rounded from the total, so errors don't add up: one step gives 17 ms, three give 50.
    return _startMillis + std::llround(Runtime::current().elapsed() * 1000);
}

Clock& wallClock() {
    return Runtime::current().clock();
}

}  // namespace pellamor
