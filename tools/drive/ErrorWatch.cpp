/*
 * Sorts logged errors as they come into those that an allowance covers and those that none does.
 * The checks later turn the second kind, or a required error that stayed away, into a failure; one
 * mutex guards both lists.
 */
#include "drive/ErrorWatch.h"

#include "drive/Arguments.h"

namespace pellamor::drive {

void ErrorWatch::write(const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) {
        report(fmt::format("{}: {}", entry.name, entry.message));
    }
}

void ErrorWatch::report(const std::string& error) {
    const std::lock_guard lock(_mutex);
    bool allowed = false;
    // The loop goes on after a match, so one error settles every allowance whose text it contains.
    for (Allowance& allowance : _allowances) {
        if (error.find(allowance.text) != std::string::npos) {
            allowance.owed = false;
            allowed = true;
        }
    }
    if (!allowed) {
        _unexpected.push_back(error);
    }
}

void ErrorWatch::allow(std::string text, bool required) {
    const std::lock_guard lock(_mutex);
    _allowances.push_back({std::move(text), required});
}

void ErrorWatch::check() {
    const std::lock_guard lock(_mutex);
    // The list is not emptied, so once an unexpected error is in, each later check fails too.
    if (!_unexpected.empty()) {
        fail("an error was logged: {}", _unexpected.front());
    }
}

void ErrorWatch::checkExpectedCame() {
    const std::lock_guard lock(_mutex);
    for (const Allowance& allowance : _allowances) {
        if (allowance.owed) {
            fail("no error with '{}' was logged", allowance.text);
        }
    }
}

}  // namespace pellamor::drive
