#pragma once

#include "platform/text/ShapedText.h"

namespace pellamor {

struct TextLine {
    float baseline = 0;
    float capHeight = 0;
};

/// Glyphs in their places, in the field's units; the same at whatever scale they are drawn.
struct TextLayout {
    std::vector<GlyphStyle> styles;
    std::vector<Glyph> glyphs;
    std::vector<TextLine> lines;
    Rect bounds;  ///< around the lines
    Size box;     ///< the frame's size, with the sides that follow the text
};

/// Wraps, shrinks and aligns. Lines that the box has no room for are left out, but never the first.
TextLayout layOutText(ShapedText text, const TextFrame& frame);

}  // namespace pellamor
