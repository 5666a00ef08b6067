#pragma once

#include "core/utils/Json.h"
#include "platform/extensions/FacebookExtension.h"

namespace pellamor {

/// A debugging aid: it remembers the Facebook extension's events of the types it is set up to record, at present none.
class FacebookAPICache : public Owner {
public:
    /// Throws without an extension.
    explicit FacebookAPICache(FacebookExtension* facebook, bool listen = true);

    void startListening();
    void stopListening();

    bool log() const { return _log; }
    void setLog(bool log) { _log = log; }

    /// Null when there has been none.
    const Event* lastEvent() const { return lastEventOf(_lastType); }
    const Event* lastEventOf(EventType type) const;

    void onAppInvoked(const Json& event) const;

private:
    void record(const Event& event);

    bool _isListening = false;
    bool _log = false;
    EventType _lastType;
    std::map<EventType, Event> _lastEvents;
};

/// A place for a breakpoint at the steps of a login. It writes nothing.
void fbDump(std::string_view dumpName);

}  // namespace pellamor
