#pragma once

#include "core/logging/UsageLog.h"

namespace pellamor::baselib {

/// The in-house library's usage log, which the bingo main screen writes to.
class DBLogger final : public UsageLog {
public:
    static DBLogger& instance();

private:
    void postBatch(std::string_view path, FormFields variables) override;
};

}  // namespace pellamor::baselib
