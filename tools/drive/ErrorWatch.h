#pragma once

#include "platform/log/Logger.h"

#include <mutex>
#include <vector>

namespace pellamor::drive {

/// Collects the errors that the app and its server log, and knows which of them the script has asked for.
class ErrorWatch final : public LogTarget {
public:
    void write(const LogEntry& entry) override;
    /// From any thread.
    void report(const std::string& error);

    /// Lets errors that contain the text pass from now on. With `required`, one has to come.
    void allow(std::string text, bool required);

    /// Fails at the first error that was not asked for.
    void check();
    void checkExpectedCame();

private:
    struct Allowance {
        std::string text;
        bool owed;
    };

    std::mutex _mutex;
    std::vector<Allowance> _allowances;
    std::vector<std::string> _unexpected;
};

}  // namespace pellamor::drive
