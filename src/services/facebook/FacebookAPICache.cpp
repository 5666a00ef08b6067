/*
 * Subscribes to the chosen event types of the Facebook extension and keeps the latest event of
 * each type while listening is switched on. The subscription is made once, in the constructor;
 * starting and stopping only flip a flag that is checked as an event arrives.
 */
#include "services/facebook/FacebookAPICache.h"

#include "platform/log/Logger.h"
#include "services/net/Masking.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"FacebookAPICache"};
// With this list empty the constructor subscribes to nothing, and lastEventOf finds no event.
constexpr std::array<EventType, 0> RECORDED_TYPES{};

}  // namespace

FacebookAPICache::FacebookAPICache(FacebookExtension* facebook, bool listen) : _isListening(listen) {
    if (!facebook) {
        throw std::invalid_argument("Null facebook service!");
    }
    for (const EventType type : RECORDED_TYPES) {
        facebook->on(type, this, &FacebookAPICache::record);
    }
}

void FacebookAPICache::startListening() {
    if (std::exchange(_isListening, true)) {
        LOG.warn("Is already listening to FacebookAPI events. Ignoring.");
    }
}

void FacebookAPICache::stopListening() {
    if (!std::exchange(_isListening, false)) {
        LOG.warn("Is not listening to FacebookAPI events. Ignoring.");
    }
}

// The pointer leads into the map, and the next recorded event of that type overwrites what it
// shows.
const Event* FacebookAPICache::lastEventOf(EventType type) const {
    const auto found = _lastEvents.find(type);
    return found != _lastEvents.end() ? &found->second : nullptr;
}

void FacebookAPICache::record(const Event& event) {
    if (_isListening) {
        _lastType = event.type();
        _lastEvents.insert_or_assign(event.type(), event);
    }
}

void FacebookAPICache::onAppInvoked(const Json& event) const {
    if (_log) {
        LOG.info("Dispatched when the app was invoked from outside and contains a target url");
        LOG.info("{0}", maskedJson(event));
    }
    fbDump("APP_INVOKED");
}

void fbDump(std::string_view /*dumpName*/) {}

}  // namespace pellamor
