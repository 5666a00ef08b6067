/*
 * Receives game events by reference; the event may end with the call.
 */
#pragma once

#include "core/events/GameEvent.h"

namespace pellamor {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;

    virtual void handleGameEvent(const GameEvent& event) = 0;
};

}  // namespace pellamor
