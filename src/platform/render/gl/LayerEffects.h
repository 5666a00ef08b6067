#pragma once

#include "platform/render/Filters.h"
#include "platform/render/gl/Canvas.h"

namespace pellamor::gl {

/// Finishes layers. Each operation takes what is on the canvas's topmost open layer, closes it, and draws the outcome
/// with the pen on what lies below.
class LayerEffects {
public:
    LayerEffects(Canvas& canvas, Device& device) : _canvas(canvas), _device(device) {}

    void setPixelsPerUnit(float scale) { _pixelsPerUnit = scale; }
    /// How many whole pixels the filter can carry a colour from its place.
    float reachOf(const Filter& filter) const;

    void flatten(const Pen& pen);
    /// Takes two layers: the mask on top, and the content below it.
    void mask(const Pen& pen, bool inverted);
    void glow(const Pen& pen, const GlowFilter& filter);
    /// `corner` is the top left of the object's bounds, in pixels.
    void displace(const Pen& pen, const DisplacementFilter& filter, Point corner);

private:
    Material blur(const Layer& layer, Point reach, float gain);

    Canvas& _canvas;
    Device& _device;
    float _pixelsPerUnit = 1;
};

}  // namespace pellamor::gl
