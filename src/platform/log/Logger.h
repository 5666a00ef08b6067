#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pellamor {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// "DEBUG", "INFO" and so on.
std::string_view levelName(LogLevel level);

struct LogEntry {
    std::int64_t epochMillis;
    LogLevel level;
    std::string_view name;
    std::string_view message;
};

/// Somewhere for entries to go. Entries reach a target one at a time, from whichever thread logs them.
class LogTarget {
public:
    virtual ~LogTarget() = default;

    virtual void write(const LogEntry& entry) = 0;
};

/// Writes entries from a level upward to the standard error stream.
class ConsoleTarget final : public LogTarget {
public:
    explicit ConsoleTarget(LogLevel lowest = LogLevel::Debug) : _lowest(lowest) {}

    void write(const LogEntry& entry) override;

private:
    LogLevel _lowest;
};

/// Sends every entry to a target for as long as this object lives. With no target at all, warnings and worse go to
/// the console.
class LogConnection {
public:
    explicit LogConnection(std::shared_ptr<LogTarget> target);
    LogConnection(const LogConnection&) = delete;
    LogConnection& operator=(const LogConnection&) = delete;
    ~LogConnection();

private:
    std::shared_ptr<LogTarget> _target;
};

/// A named source of entries, one to a class: `constexpr Logger LOG{"Lobby"};`, then `LOG.info("Level {0}", level)`.
/// Logging never throws.
class Logger {
public:
    explicit constexpr Logger(std::string_view name) : _name(name) {}

    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> format, Args&&... args) const {
        write(LogLevel::Warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void fatal(fmt::format_string<Args...> format, Args&&... args) const {
        write(LogLevel::Fatal, format, fmt::make_format_args(args...));
    }

private:
    void write(LogLevel level, fmt::string_view format, fmt::format_args args) const noexcept;

    std::string_view _name;
};

/// What an exception says, followed by what its nested causes say.
std::string describeException(const std::exception& error);

}  // namespace pellamor
