#pragma once

namespace pellamor {

class DisplayObject;

/// Hides an object but for a short flash now and then, for as long as it lives.
class BlinkEffect {
public:
    static void apply(DisplayObject& object);
};

}  // namespace pellamor
