/*
 * Lays out shaped glyphs in up to three steps: shrinking them to a fixed frame, breaking them into
 * lines, and moving each glyph from an offset at the pen to its place in the box. A line is a
 * range of indices into the one glyph array and begins where the line before it ends, so leaving
 * out the last lines means cutting the array short. Every break is decided in takeLine, both while
 * a scale is being sought and for the final lines. Shrinking has to come first, because lines keep
 * widths and heights measured at the sizes of that moment.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace pellamor {

namespace {

// With this limit the width test in takeLine never succeeds, so only a LineEnd glyph ends a line.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// Text fits a box that is as wide as itself, whatever the rounding.
constexpr float WIDTH_TOLERANCE = 0.01f;
/// This share of the last line's height is empty room, which may stand outside the box.
constexpr float SPARE_LEADING = 0.15f;
constexpr float MIN_SHRUNK_SIZE = 4;
/// Shrunk sizes come in steps, so that a counting label does not tremble.
constexpr float SHRINK_STEP = 0.5f;

/// The glyphs from `begin` up to `end`. Its width leaves out the blanks at its end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    FontMetrics room{0, 0, 0};  // in the field's units
    // Set when the line was cut inside a word for want of room, not at a gap.
    bool breaksWord = false;

    float height() const { return room.ascent + room.descent; }
};

// What becomes of a word wider than the limit: Break cuts it, Overflow lets it stand out up to the
// next gap.
enum class LongWords { Break, Overflow };

// Blanks count too, so a line that holds nothing but its LineEnd still gets the height of its
// style. Values are only ever raised, so the line must come fresh from takeLine with its room at
// zero.
void measureRoom(const ShapedText& text, Line& line) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const GlyphStyle& style = text.styles[text.glyphs[i].style];
        line.room.ascent = std::max(line.room.ascent, style.metrics.ascent * style.size);
        line.room.descent = std::max(line.room.descent, style.metrics.descent * style.size);
        line.room.capHeight = std::max(line.room.capHeight, style.metrics.capHeight * style.size);
    }
}

// Takes glyphs until one would pass the limit, then goes back to the last gap. With glyphs 30 wide
// and a limit of 100, "ab cd" has its gap after the space, at width 60; "c" would bring the pen to
// 120, so the line ends there and "c" begins the next.
Line takeLine(std::span<const Glyph> glyphs, std::size_t begin, float limit, LongWords longWords) {
    Line line{begin, begin};
    Line toLastGap = line;
    float pen = 0;
    for (const Glyph& glyph : glyphs.subspan(begin)) {
        pen += glyph.advance;
        // Blanks may hang past the limit, and a glyph without advance stays with the one before
        // it. Asking for some width first lets one visible glyph in however narrow the box is;
        // without that, breakLines could get an empty line and never end.
        if (!glyph.isBlank() && glyph.advance > 0 && line.width > 0 && pen > limit + WIDTH_TOLERANCE) {
            // A gap after nothing but leading spaces has no width and is no place to break, as it
            // would leave a blank line.
            if (toLastGap.width > 0) {
                return toLastGap;
            }
            if (longWords == LongWords::Break) {
                line.breaksWord = true;
                return line;
            }
        }
        // A hyphen that begins a word is a minus sign.
        const bool joinsWords = glyph.kind == GlyphKind::Hyphen && line.end > begin && !glyphs[line.end - 1].isBlank();
        ++line.end;
        if (glyph.kind == GlyphKind::LineEnd) {
            break;
        }
        if (!glyph.isBlank()) {
            line.width = pen;
        }
        if (glyph.kind == GlyphKind::Space || joinsWords) {
            toLastGap = line;
        }
    }
    return line;
}

std::vector<Line> breakLines(const ShapedText& text, float limit, LongWords longWords) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.glyphs.size(); begin = lines.back().end) {
        lines.push_back(takeLine(text.glyphs, begin, limit, longWords));
        measureRoom(text, lines.back());
    }
    return lines;
}

std::size_t countFitting(const std::vector<Line>& lines, float height) {
    float bottom = 0;
    const auto firstOutside = std::ranges::find_if(lines, [&](const Line& line) {
        bottom += line.height();
        return bottom - SPARE_LEADING * line.height() > height;
    });
    return firstOutside - lines.begin();
}

// Enlarges the box instead of shrinking the glyphs: at scale 0.5 a box 100 wide is tested as 200.
// Overflow makes a word that is too long show up as a line that is too wide, so the text shrinks
// further before a word is cut.
bool fitsAtScale(const ShapedText& text, Size box, float scale) {
    const float limit = box.width / scale;
    const std::vector<Line> lines = breakLines(text, limit, LongWords::Overflow);
    return countFitting(lines, box.height / scale) == lines.size() &&
           std::ranges::all_of(lines, [limit](const Line& line) { return line.width <= limit + WIDTH_TOLERANCE; });
}

// Halves the range between a size taken as fitting and one known to be too large, in steps of the
// first style's size. At size 30 it begins with 8 and 60 steps and tries 34, which is size 17. The
// lower end is never tested, so text that fits at no size comes out at the minimum.
float largestScaleThatFits(const ShapedText& text, Size box) {
    const float size = text.styles.front().size;
    if (size <= MIN_SHRUNK_SIZE || fitsAtScale(text, box, 1)) {
        return 1;
    }
    int fitting = static_cast<int>(MIN_SHRUNK_SIZE / SHRINK_STEP);
    int tooLarge = static_cast<int>(std::ceil(size / SHRINK_STEP));
    const auto scaleAt = [size](int steps) { return static_cast<float>(steps) * SHRINK_STEP / size; };
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fitsAtScale(text, box, scaleAt(middle)) ? fitting : tooLarge) = middle;
    }
    return scaleAt(fitting);
}

void shrink(ShapedText& text, float scale) {
    for (GlyphStyle& style : text.styles) {
        style.size *= scale;
    }
    for (Glyph& glyph : text.glyphs) {
        glyph.advance *= scale;
        glyph.origin = glyph.origin * scale;
    }
}

std::vector<Line> linesInFrame(const ShapedText& text, const TextFrame& frame) {
    const float limit = frame.growsWide() ? UNLIMITED : frame.size.width;
    std::vector<Line> lines = breakLines(text, limit, LongWords::Break);
    if (frame.growsHigh() || lines.size() < 2) {
        return lines;
    }
    // The first line stays even in a box too low for it.
    lines.resize(std::max<std::size_t>(countFitting(lines, frame.size.height), 1));
    // Half a number would read as another number, so the last word in view rather stands out of the box.
    if (Line& last = lines.back(); last.breaksWord) {
        // The retaken line may run on into glyphs of a line just dropped; being the last, it
        // shares them with no other.
        last = takeLine(text.glyphs, last.begin, limit, LongWords::Overflow);
        measureRoom(text, last);
    }
    return lines;
}

}  // namespace

TextLayout layOutText(ShapedText text, const TextFrame& frame) {
    // A side that follows the text leaves nothing to shrink to. The test for glyphs also keeps
    // empty text from reaching styles.front().
    if (frame.autoScale && frame.autoSize == AutoSize::None && !text.glyphs.empty()) {
        shrink(text, largestScaleThatFits(text, frame.size));
    }
    const std::vector<Line> lines = linesInFrame(text, frame);
    Size block;
    for (const Line& line : lines) {
        block = {std::max(block.width, line.width), block.height + line.height()};
    }

    TextLayout layout;
    layout.box = {frame.growsWide() ? block.width : frame.size.width,
                  frame.growsHigh() ? block.height : frame.size.height};
    layout.bounds = {(layout.box.width - block.width) * shareOf(frame.hAlign),
                     (layout.box.height - block.height) * shareOf(frame.vAlign), block.width, block.height};
    layout.styles = std::move(text.styles);
    layout.glyphs = std::move(text.glyphs);
    // Lines follow on from index 0 without holes, so the end of the last one is the number of
    // glyphs to keep.
    layout.glyphs.resize(lines.empty() ? 0 : lines.back().end);

    float top = layout.bounds.y;
    for (const Line& line : lines) {
        Point pen{(layout.box.width - line.width) * shareOf(frame.hAlign), top + line.room.ascent};
        const float lineEnd = pen.x + line.width;
        layout.lines.push_back({pen.y, line.room.capHeight});
        for (Glyph& glyph : std::span(layout.glyphs).subspan(line.begin, line.end - line.begin)) {
            // Until here the origin was an offset from the pen.
            glyph.origin = glyph.origin + pen;
            pen.x += glyph.advance;
            if (glyph.kind == GlyphKind::Space && pen.x > lineEnd + WIDTH_TOLERANCE) {
                glyph.kind = GlyphKind::LineEnd;  // so that it is not underlined
            }
        }
        top += line.height();
    }
    return layout;
}

}  // namespace pellamor
