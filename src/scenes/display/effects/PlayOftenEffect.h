#pragma once

namespace pellamor {

class DisplayObject;

/// Plays a clip from its start now and then, for as long as it lives.
class PlayOftenEffect {
public:
    /// Throws when the object is not a `MovieClip`.
    static void apply(DisplayObject& object);
};

}  // namespace pellamor
