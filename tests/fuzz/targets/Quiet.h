#pragma once

#include "platform/log/Logger.h"

#include <memory>

namespace pellamor::fuzz {

/// Swallows the log, which would otherwise fill the fuzzer's output and slow it down.
class Quiet {
    class Silence final : public LogTarget {
    public:
        void write(const LogEntry& /*entry*/) override {}
    };

    LogConnection _connection{std::make_shared<Silence>()};
};

}  // namespace pellamor::fuzz
