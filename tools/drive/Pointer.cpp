/*
 * Plays mouse gestures into the app's input, stepping the session after each change so that press,
 * moves and release fall into separate steps, even for a tap of 0 seconds.
 */
#include "drive/Pointer.h"

#include "drive/Session.h"
#include "platform/input/Input.h"

namespace pellamor::drive {
namespace {

constexpr int DRAG_FRAMES = 10;

void press(Session& session, Point point) {
    Input::instance().move(point);
    Input::instance().press(point);
    session.step();
}

void release(Session& session, Point point) {
    Input::instance().release(point);
    session.step();
}

}  // namespace

void tapAt(Session& session, Point point, double seconds) {
    press(session, point);
    session.wait(seconds);
    release(session, point);
}

void drag(Session& session, Point from, Point to) {
    press(session, from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Counting from 1 to DRAG_FRAMES makes the last move end on the target: from 0 to 100 it
        // goes 10, 20 and so on up to 100.
        Input::instance().move(from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES));
        session.step();
    }
    release(session, to);
}

}  // namespace pellamor::drive
