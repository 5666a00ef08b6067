#pragma once

#include "platform/Owner.h"
#include "platform/log/Logger.h"

namespace pellamor {

/// While it lives, every entry goes to the main and the debug log folder, and warnings and worse to the console too.
class AppLog : public Owner {
public:
    AppLog();

    /// Logs the application's lifecycle events from now on.
    void logApplicationEvents();

private:
    LogConnection _console;
    LogConnection _main;
    LogConnection _debug;
};

}  // namespace pellamor
