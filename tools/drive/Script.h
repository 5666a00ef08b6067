#pragma once

#include <iosfwd>

namespace pellamor::drive {

class Session;

/// Runs a script, each line or block as soon as it has been read, and then quits the app.
/// Throws `std::runtime_error` with the number of the line that failed and the reason.
void runScript(std::istream& script, Session& session);

/// As `runScript`, but leaves the app running. Returns the number of the last line.
int runLines(std::istream& script, Session& session);

}  // namespace pellamor::drive
