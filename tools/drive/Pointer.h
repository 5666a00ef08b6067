#pragma once

#include "platform/Geometry.h"

namespace pellamor::drive {

class Session;

/// Moves the mouse to a point of the stage, presses, and lets go a frame or that many seconds later.
void tapAt(Session& session, Point point, double seconds = 0);

/// Presses at one point and lets go at the other a sixth of a second later.
void drag(Session& session, Point from, Point to);

}  // namespace pellamor::drive
