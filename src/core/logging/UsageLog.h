#pragma once

#include "core/utils/Json.h"
#include "platform/Owner.h"
#include "platform/http/Url.h"

namespace pellamor {

/// Gathers records of what the player does and sends them in batches. It is off until it is activated.
/// A subclass brings the transport.
class UsageLog : public Owner {
public:
    /// Seconds of quiet after which a batch leaves.
    static constexpr double LOG_TIME_DELAY = 2;
    /// Milliseconds into a batch from which a further record sends it at once.
    static constexpr std::int64_t LOG_TIME_MAXIMUM = 5000;

    void log(const Json& record);
    /// The record of a pressed button.
    void logAction(std::string_view area, std::string_view button);
    /// The record of the time spent somewhere, in whole seconds.
    void logArea(std::string_view area, double seconds);

    void activate() { _activated = true; }
    /// Records already queued are still sent.
    void deactivate() { _activated = false; }

protected:
    /// Posts a batch to the path under the server's root, and hands the answer, if any, to `onAnswer`.
    virtual void postBatch(std::string_view path, FormFields variables) = 0;
    static void onAnswer(const std::string& text);

private:
    void sendBatch();

    bool _activated = false;
    std::vector<std::string> _postponedLogs;  // each as JSON
    DelayedCall _currentLogRequest;
    std::int64_t _startLogRequest = 0;
};

}  // namespace pellamor
