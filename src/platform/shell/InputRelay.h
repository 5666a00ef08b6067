#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace pellamor {

class Surface;

/// Passes the system's mouse, finger and key events on to `Input`.
class InputRelay {
public:
    explicit InputRelay(const Surface& surface) : _surface(surface) {}

    /// Whether the event was something that the user did.
    bool relay(const SDL_Event& event);

private:
    void relayMouse(const SDL_Event& event);
    void relayFinger(const SDL_Event& event);
    static void relayKey(const SDL_KeyboardEvent& event);

    const Surface& _surface;
    Point _mouse;
    std::map<std::int64_t, int> _touchIds;  // of the fingers that are down, by the system's id
    int _lastTouchId = 0;
};

}  // namespace pellamor
