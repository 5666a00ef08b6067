#pragma once

#include "platform/log/Logger.h"

namespace pellamor {

class Window;

/// The moment in UTC as fourteen digits, for a file's name.
std::string logFileDate(std::int64_t epochMillis);

/// The lines that open a log file. Those about the screen are left out without a window.
std::string logHeader(std::int64_t epochMillis, std::int64_t uptimeMillis, const Window* window);

/// `12:00:03.250 INFO Lobby "message"` and a line end. Quotes and line breaks in the message are escaped.
std::string logLine(const LogEntry& entry);

}  // namespace pellamor
