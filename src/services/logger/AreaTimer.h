#pragma once

#include <cstdint>
#include <string_view>

namespace pellamor {

/// Times the player's stay on a screen, for the usage log.
class AreaTimer {
public:
    void start();
    /// Logs the seconds since `start`.
    void log(std::string_view area) const;

private:
    std::int64_t _startMillis = 0;
};

}  // namespace pellamor
