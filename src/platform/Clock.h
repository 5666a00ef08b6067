#pragma once

#include <cstdint>

namespace pellamor {

/// The date and time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t epochMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t epochMillis() const override;
};

/// Starts at a given moment and moves only as the runtime steps, so that a run can be repeated.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::int64_t startMillis) : _startMillis(startMillis) {}

    std::int64_t epochMillis() const override;
    void skip(std::int64_t millis) { _startMillis += millis; }

private:
    std::int64_t _startMillis;
};

/// The current runtime's clock.
Clock& wallClock();

}  // namespace pellamor
