#pragma once

#include "platform/Owner.h"

namespace pellamor {

class ColorMatrixFilter;

/// One pulsing brightness, shared by every object that has it so that they all shine in step.
class BrightEffect : public Owner {
public:
    BrightEffect();

    /// Replaces any filter that the object had.
    static void apply(DisplayObject& object);

private:
    Ref<ColorMatrixFilter> _filter;
};

}  // namespace pellamor
