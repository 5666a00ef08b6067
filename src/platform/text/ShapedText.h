#pragma once

#include "platform/text/Font.h"
#include "platform/text/TextFormat.h"

#include <memory>

namespace pellamor {

/// A format with its font found and its size made sane.
struct GlyphStyle {
    std::shared_ptr<const Font> font;
    FontMetrics metrics;  ///< of the font that was asked for, so that a borrowed glyph does not move its line
    float size = 0;
    Color color = BLACK;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class GlyphKind : std::uint8_t { Ink, Hyphen, Space, LineEnd };

/// Lengths are in the field's units.
struct Glyph {
    std::uint32_t id = 0;
    GlyphKind kind = GlyphKind::Ink;
    std::size_t style = 0;
    std::size_t cluster = 0;
    float advance = 0;
    Point origin;  ///< on the baseline; until the glyph is placed, its offset from the pen

    bool isBlank() const { return kind == GlyphKind::Space || kind == GlyphKind::LineEnd; }
};

/// Text as one long row of glyphs.
struct ShapedText {
    std::vector<GlyphStyle> styles;
    std::vector<Glyph> glyphs;
};

/// A character that its font lacks comes from the default font, or is left out when that lacks it too.
ShapedText shapeText(const std::vector<TextRun>& runs);

}  // namespace pellamor
