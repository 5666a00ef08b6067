#pragma once

#include "platform/text/PixelArea.h"
#include "platform/text/TextEffects.h"

namespace pellamor {

struct GlyphPen;

/// Turns the outline glyphs of a layout into pixels, a part at a time. It must not outlive the layout or the filters.
class TextRaster {
public:
    /// The scale is in pixels to a unit.
    TextRaster(const TextLayout& layout, const TextFilters& filters, float scale);

    /// Below the one asked for when the text would otherwise take too much memory.
    float scale() const { return _scale; }
    /// The point of the field that is pixel (0, 0): on the first baseline.
    Point anchor() const { return _anchor; }
    /// What the text and its effects cover.
    const PixelArea& area() const { return _area; }

    Bitmap paint(const PixelArea& part) const;

private:
    struct Mark {
        const Glyph* glyph;
        Rect ink;  // in units, from the anchor
    };

    Point pixelOf(Point place, const PixelArea& canvas) const;
    GlyphPen penFor(const Glyph& glyph, const PixelArea& canvas) const;
    void paintUnderline(const Glyph& glyph, const PixelArea& canvas, Bitmap& bitmap) const;

    const TextLayout& _layout;
    const TextFilters& _filters;
    std::vector<Mark> _marks;
    float _scale;
    Point _anchor;
    PixelArea _area;
    EffectReach _reach;
};

}  // namespace pellamor
