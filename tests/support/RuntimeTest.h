#pragma once

#include "platform/BackgroundWork.h"
#include "platform/Runtime.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Logger.h"
#include "platform/storage/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pellamor {

/// Keeps what is logged.
class LogCapture final : public LogTarget {
public:
    void write(const LogEntry& entry) override {
        const std::string line = fmt::format("{} {}: {}\n", levelName(entry.level), entry.name, entry.message);
        all += line;
        if (entry.level >= LogLevel::Error) {
            errors += line;
        }
    }

    std::string all;
    std::string errors;
};

/// A test in a world of its own: a seeded runtime, empty folders and a log.
/// An error in the log fails the test, unless the test has asked for it with `takeErrors`.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() { Folders::use(Folders::under(temp.path())); }
    ~RuntimeTest() override { EXPECT_EQ(logged->errors, ""); }

    /// The errors logged since the last call.
    std::string takeErrors() { return std::exchange(logged->errors, {}); }

    /// Steps, letting requests and background work finish between the steps, until the condition holds or that much
    /// game time has passed.
    bool runUntil(const std::function<bool()>& condition, double seconds = 30) {
        constexpr double NETWORK_PATIENCE_SECONDS = 30;
        for (const double end = runtime.elapsed() + seconds; !condition(); runtime.step()) {
            if (runtime.elapsed() + TIME_TOLERANCE >= end) {
                return false;
            }
            if (auto* http = runtime.find<HttpClient>()) {
                http->awaitTransfers(NETWORK_PATIENCE_SECONDS);
            }
            if (auto* work = runtime.find<BackgroundWork>()) {
                work->awaitAll();
            }
        }
        return true;
    }

    void runFor(double seconds) {
        runUntil([] { return false; }, seconds);
    }

    TempFolder temp;
    std::shared_ptr<LogCapture> logged = std::make_shared<LogCapture>();
    LogConnection logConnection{logged};
    Runtime runtime{1};
};

}  // namespace pellamor
