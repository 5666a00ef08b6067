#pragma once

#include "core/logging/UsageLog.h"

namespace pellamor {

/// The usage log of the app's own screens. Nothing switches it on.
class DBLogger final : public UsageLog {
public:
    static DBLogger& instance();

private:
    void postBatch(std::string_view path, FormFields variables) override;
};

}  // namespace pellamor
