/*
 * Measures the text once, on construction, and afterwards paints any part of it on request. The
 * constructor gathers the glyphs that leave ink, lowers the scale to the limits on size, and works
 * out how far the effects reach. Pixels are counted from the anchor in all parts, which lets
 * separately painted parts join up. A part is painted on a canvas with a margin, filtered there,
 * and then cut to size.
 */
#include "platform/text/TextRaster.h"

#include "platform/text/OutlineFont.h"
#include "platform/text/PixelBlend.h"

#include <cmath>

namespace pellamor {

namespace {

constexpr float MAX_PIXELS = 8 << 20;
constexpr float MAX_SIDE_PIXELS = 32 << 10;
constexpr float MAX_EM_PIXELS = 2048;
/// Room for what snapping to the pixel grid moves.
constexpr int SNAP_SLACK = 2;
/// Capitals lower than this would be visibly squeezed or stretched by being snapped.
constexpr float MIN_SNAPPED_CAP_PIXELS = 6;

// In ems.
constexpr float UNDERLINE_DROP = 0.1f;
constexpr float UNDERLINE_THICKNESS = 0.06f;

const OutlineFont* outlineFontOf(const GlyphStyle& style) {
    return dynamic_cast<const OutlineFont*>(style.font.get());
}

// Rounds outwards, so no ink is cut off: from 1.2 to 3.4 at scale 2 is 2.4 to 6.8, which gives
// pixels 2 up to 7.
PixelArea enclosing(const Rect& rect, float scale) {
    const int left = static_cast<int>(std::floor(rect.x * scale));
    const int top = static_cast<int>(std::floor(rect.y * scale));
    return {left, top, static_cast<int>(std::ceil(rect.right() * scale)) - left,
            static_cast<int>(std::ceil(rect.bottom() * scale)) - top};
}

// A blank, or a glyph of another kind of font, has no outline here but can still carry an
// underline. The underline's box starts at the baseline, so it takes in the gap above the stroke
// too.
Rect inkOf(const Glyph& glyph, const GlyphStyle& style, Point origin) {
    const OutlineFont* font = glyph.isBlank() ? nullptr : outlineFontOf(style);
    const Rect ink =
        font ? font->inkOf(glyph.id, {origin, {style.size, style.size}, style.color, style.bold, style.italic})
             : Rect{};
    if (!style.underline || glyph.kind == GlyphKind::LineEnd) {
        return ink;
    }
    const Rect underline{origin.x, origin.y, glyph.advance, (UNDERLINE_DROP + UNDERLINE_THICKNESS) * style.size};
    return ink.isEmpty() ? underline : ink.united(underline);
}

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextFilters& filters, float scale)
    : _layout(layout), _filters(filters),
      _scale(scale), _anchor{layout.bounds.x, layout.lines.empty() ? 0 : layout.lines.front().baseline} {
    Rect allInk;
    for (const Glyph& glyph : layout.glyphs) {
        const GlyphStyle& style = layout.styles[glyph.style];
        if (const Rect ink = inkOf(glyph, style, glyph.origin - _anchor); !ink.isEmpty()) {
            allInk = _marks.empty() ? ink : allInk.united(ink);
            _marks.push_back({&glyph, ink});
            // The largest marked style sets the limit: at size 100 the scale may not pass 2048 /
            // 100 = 20.48.
            _scale = std::min(_scale, MAX_EM_PIXELS / style.size);
        }
    }
    if (_marks.empty()) {
        return;
    }
    const float furthest = std::max({-allInk.x, -allInk.y, allInk.right(), allInk.bottom()});
    // The number of pixels grows with the square of the scale, hence the root: ink of 4000 by 1000
    // units allows about 1.45.
    _scale = std::min({_scale, MAX_SIDE_PIXELS / furthest, std::sqrt(MAX_PIXELS / (allInk.width * allInk.height))});

    // Needs the final scale, so it has to follow the limits above.
    _reach = reachOf(filters, _scale);
    _area = enclosing(allInk, _scale).inflated(SNAP_SLACK + _reach.spill);
}

Bitmap TextRaster::paint(const PixelArea& part) const {
    // The effects have to see past the part, or there would be seams between parts.
    const PixelArea canvas = part.inflated(_reach.sight).intersected(_area.inflated(_reach.sight - _reach.spill));
    Bitmap bitmap(canvas.width, canvas.height);
    for (const auto& [glyph, ink] : _marks) {
        // The slack keeps a glyph that snapping may still move onto the canvas.
        if (enclosing(ink, _scale).inflated(SNAP_SLACK).intersected(canvas).isEmpty()) {
            continue;
        }
        const GlyphStyle& style = _layout.styles[glyph->style];
        if (const OutlineFont* font = outlineFontOf(style); font && !glyph->isBlank()) {
            font->paint(glyph->id, penFor(*glyph, canvas), bitmap);
        }
        if (style.underline) {
            paintUnderline(*glyph, canvas, bitmap);
        }
    }

    std::vector<TextLine> lines;
    for (const TextLine& line : _layout.lines) {
        // Baselines go through the same snapping as the glyphs, so the filters find the letters
        // where they were painted.
        lines.push_back({pixelOf({0, line.baseline}, canvas).y, line.capHeight * _scale});
    }
    applyFilters(bitmap, _filters, _scale, lines);

    Bitmap result(part.width, part.height);
    // The offset is negative where the canvas starts before the part, which cuts the margin off: a
    // canvas at 90 for a part at 100 is pasted at -10.
    result.paste(bitmap, canvas.x - part.x, canvas.y - part.y);
    return result;
}

/// Heights are snapped, which keeps the feet of the letters sharp; along the line they keep their exact spacing.
Point TextRaster::pixelOf(Point place, const PixelArea& canvas) const {
    const Point pixel = (place - _anchor) * _scale;
    // Rounded while still counted from the anchor, so a baseline falls on the same row of pixels
    // in whichever part it is painted.
    return Point{pixel.x, std::round(pixel.y)} - canvas.toRect().topLeft();
}

// Stretches glyphs upright so that capitals are a whole number of pixels high. With a cap height
// of 0.7 and an em of 18 pixels, 12.6 becomes 13, a stretch of about 1.03; the width is left
// alone.
GlyphPen TextRaster::penFor(const Glyph& glyph, const PixelArea& canvas) const {
    const GlyphStyle& style = _layout.styles[glyph.style];
    const float em = style.size * _scale;
    const float cap = style.font->metrics().capHeight * em;
    const float stretch = cap >= MIN_SNAPPED_CAP_PIXELS ? std::round(cap) / cap : 1;
    return {pixelOf(glyph.origin, canvas), {em, em * stretch}, style.color, style.bold, style.italic};
}

void TextRaster::paintUnderline(const Glyph& glyph, const PixelArea& canvas, Bitmap& bitmap) const {
    const GlyphStyle& style = _layout.styles[glyph.style];
    // Halves go upwards on both sides of zero, unlike std::round, so rounding does not depend on
    // where the canvas begins.
    const auto whole = [](float pixels) { return static_cast<int>(std::floor(pixels + 0.5f)); };
    const Point start = pixelOf(glyph.origin, canvas);
    const int left = whole(start.x);
    // Rounds the end of the advance rather than a width, so the underline meets that of a glyph
    // starting there, without gap or overlap.
    const int right = whole(pixelOf(glyph.origin + Point{glyph.advance, 0}, canvas).x);
    const int top = whole(start.y + UNDERLINE_DROP * style.size * _scale);
    // Small text still gets one row.
    const int rows = std::max(whole(UNDERLINE_THICKNESS * style.size * _scale), 1);
    for (int y = top; y < top + rows; ++y) {
        blendSpan(bitmap, left, y, right - left, style.color, 255);
    }
}

}  // namespace pellamor
