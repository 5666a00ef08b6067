/*
 * Measures a stay by the wall clock; logging does not restart the measurement.
 */
#include "services/logger/AreaTimer.h"

#include "platform/Clock.h"
#include "services/logger/DBLogger.h"

namespace pellamor {

void AreaTimer::start() {
    _startMillis = wallClock().epochMillis();
}

void AreaTimer::log(std::string_view area) const {
    // Converting before the division keeps fractions: 2500 milliseconds give 2.5.
    DBLogger::instance().logArea(area, static_cast<double>(wallClock().epochMillis() - _startMillis) / 1000);
}

}  // namespace pellamor
