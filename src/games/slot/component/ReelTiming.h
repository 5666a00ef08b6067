#pragma once

#include "platform/Runtime.h"

namespace pellamor::slot {

/// The pace of every reel, in seconds. The last setting holds for the rest of the run, in any slot game.
struct ReelTiming {
    static ReelTiming& instance() { return service<ReelTiming>(); }

    double stopDelay = 1;  ///< of the first column
    double windUp = 0.8;
};

}  // namespace pellamor::slot
