/*
 * Passes each log entry to the connected targets, on the thread that logs it. Connections and
 * loggers share one process-wide list, and its mutex is held for the whole of a write, so a slow
 * target holds up other threads that log. Exceptions from formatting or from a target are
 * swallowed.
 */
#include "platform/log/Logger.h"

#include "platform/Runtime.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace pellamor {

namespace {

/// Outlives every runtime, since the first and the last lines of a run need somewhere to go too.
struct Targets {
    // Recursive, because a target that logs comes back into `Logger::write` on the same thread,
    // where a plain mutex would deadlock.
    std::recursive_mutex mutex;
    // Not owned; each `LogConnection` keeps its target alive and takes it off the list before
    // letting go of it.
    std::vector<LogTarget*> connected;
    bool writing = false;
};

Targets& targets() {
    static Targets all;
    return all;
}

}  // namespace

std::string_view levelName(LogLevel level) {
    constexpr std::array<std::string_view, 5> NAMES{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    return NAMES.at(static_cast<std::size_t>(level));
}

void ConsoleTarget::write(const LogEntry& entry) {
    if (entry.level >= _lowest) {
        const std::string line = fmt::format("{} {}: {}\n", levelName(entry.level), entry.name, entry.message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

LogConnection::LogConnection(std::shared_ptr<LogTarget> target) : _target(std::move(target)) {
    const std::lock_guard lock(targets().mutex);
    targets().connected.push_back(_target.get());
}

LogConnection::~LogConnection() {
    const std::lock_guard lock(targets().mutex);
    std::erase(targets().connected, _target.get());
}

void Logger::write(LogLevel level, fmt::string_view format, fmt::format_args args) const noexcept {
    // A log that cannot be written has nowhere to say so, and must not take the game with it.
    const auto quietly = [](const auto& attempt) {
        try {
            attempt();
        } catch (...) {
        }
    };
    Targets& all = targets();
    const std::lock_guard lock(all.mutex);
    // The nested entry is dropped, which keeps a target that logs from calling itself without end.
    if (std::exchange(all.writing, true)) {
        return;  // a target is logging
    }
    quietly([&] {
        const std::string message = fmt::vformat(format, args);
        const std::int64_t now = Runtime::exists() ? wallClock().epochMillis() : SystemClock().epochMillis();
        const LogEntry entry{now, level, _name, message};
        if (all.connected.empty()) {
            ConsoleTarget(LogLevel::Warn).write(entry);
        }
        for (LogTarget* target : all.connected) {
            // Wrapped once more for each target, so that one that throws does not keep the entry
            // from the rest.
            quietly([&] { target->write(entry); });
        }
    });
    all.writing = false;
}

std::string describeException(const std::exception& error) {
    try {
        // Does nothing when there is no nested cause, and control then reaches the last return. A
        // cause "no file" inside "no level" gives "no level: no file".
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return fmt::format("{}: {}", error.what(), describeException(cause));
    } catch (...) {
        return fmt::format("{}: an unknown cause", error.what());
    }
    return error.what();
}

}  // namespace pellamor
