#include "core/logging/UsageLog.h"

#include "core/utils/MessageCodec.h"
#include "core/utils/Numbers.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace pellamor {
namespace {

constexpr Logger LOG{"DBLogger"};

std::int64_t runMillis() {
    return std::llround(Runtime::current().elapsed() * 1000);
}

}  // namespace

void UsageLog::log(const Json& record) {
    if (!_activated) {
        return;
    }
    _postponedLogs.push_back(json::write(record));
    if (!_currentLogRequest.isPending()) {
        _startLogRequest = runMillis();
        _currentLogRequest = delay(LOG_TIME_DELAY, &UsageLog::sendBatch);
    } else if (runMillis() - _startLogRequest < LOG_TIME_MAXIMUM) {
        _currentLogRequest.reset();
    } else {
        _currentLogRequest.cancel();
        sendBatch();
    }
}

void UsageLog::logAction(std::string_view area, std::string_view button) {
    log({{"type", "action"}, {"area", area}, {"button", button}});
}

void UsageLog::logArea(std::string_view area, double seconds) {
    log({{"type", "area"}, {"area", area}, {"time", saturate<int>(std::floor(seconds + 0.5))}});
}

void UsageLog::onAnswer(const std::string& text) {
    LOG.debug("{0}", json::write(text));
}

void UsageLog::sendBatch() {
    const std::vector<std::string> batch = std::exchange(_postponedLogs, {});
    postBatch("server/logger.php", {{"log", Utils::encodeMessage(fmt::format("[{}]", fmt::join(batch, ",")))}});
}

}  // namespace pellamor
