/*
 * Turns runs of formatted text into one flat list of glyphs and a table of styles that the glyphs
 * refer to by index. A run is cut wherever the next character needs another style, and each
 * stretch between two cuts is shaped by its font in one call. Clusters count bytes through the
 * texts of all runs joined together, so the byte count moves on even past a run whose font was not
 * found.
 */
#include "platform/text/ShapedText.h"

#include "platform/text/Fonts.h"
#include "platform/text/OutlineFont.h"

#include <utf8/unchecked.h>

#include <algorithm>
#include <optional>

namespace pellamor {

namespace {

constexpr float MIN_FONT_SIZE = 1;
constexpr float MAX_FONT_SIZE = 2000;

GlyphKind kindOf(char character) {
    return character == ' ' ? GlyphKind::Space : character == '-' ? GlyphKind::Hyphen : GlyphKind::Ink;
}

/// Shapes one run, a stretch of the same font at a time.
class RunShaper {
public:
    RunShaper(ShapedText& shaped, const TextRun& run, std::size_t firstByte)
        : _shaped(shaped), _run(run), _firstByte(firstByte) {}

    void shape() {
        const TextFormat& format = _run.format;
        const auto font = Fonts::instance().find(format.fontName, format.bold);
        if (!font) {
            return;
        }
        // A size of 0 or less, or one that is not a number, fails the comparison and takes the
        // font's own size.
        const float size = format.size > 0 ? std::clamp(format.size, MIN_FONT_SIZE, MAX_FONT_SIZE) : font->nativeSize();
        _ownStyle = _shaped.styles.size();
        _shaped.styles.push_back(
            {font, font->metrics(), size, format.color, format.bold, format.italic, format.underline});

        const std::string_view text = _run.text;
        // No style means that the characters give no glyph: control characters, and those that
        // neither font has.
        std::optional<std::size_t> style;
        std::size_t start = 0;
        for (auto next = text.begin(); next != text.end();) {
            const std::size_t at = next - text.begin();
            // This decoder does not check its input, so the text must be valid UTF-8; a cut-off
            // sequence would be read past the end.
            const char32_t character = utf8::unchecked::next(next);
            if (const auto wanted = styleFor(character); wanted != style) {
                shapeStretch(start, at, style);
                style = wanted;
                start = at;
            }
            // A line feed has no style, so the stretch before it has just been shaped and the line
            // end lands behind its glyphs.
            if (character == '\n') {
                _shaped.glyphs.push_back({0, GlyphKind::LineEnd, _ownStyle, _firstByte + at});
            }
        }
        shapeStretch(start, text.size(), style);
    }

private:
    std::optional<std::size_t> styleFor(char32_t character) {
        if (character < ' ') {
            return std::nullopt;
        }
        if (_shaped.styles[_ownStyle].font->hasGlyph(character)) {
            return _ownStyle;
        }
        const auto fallback = Fonts::instance().defaultFont(_run.format.bold);
        if (!fallback || !fallback->hasGlyph(character)) {
            return std::nullopt;
        }
        // The borrowed style is added once per run, right behind the run's own, and reused from
        // then on. Being a copy, it keeps the metrics and size of the font that was asked for.
        if (_shaped.styles.size() == _ownStyle + 1) {
            _shaped.styles.push_back(_shaped.styles[_ownStyle]);
            _shaped.styles.back().font = fallback;
        }
        return _ownStyle + 1;
    }

    void shapeStretch(std::size_t begin, std::size_t end, std::optional<std::size_t> styleIndex) {
        if (!styleIndex) {
            return;
        }
        const GlyphStyle& style = _shaped.styles[*styleIndex];
        const auto* outline = dynamic_cast<const OutlineFont*>(style.font.get());
        const float gain = outline && style.bold ? outline->boldGain() : 0;
        const std::string_view text = std::string_view(_run.text).substr(begin, end - begin);
        for (const ShapedGlyph& glyph : style.font->shape(text, _run.format.kerning)) {
            // A glyph without an advance, such as a combining mark, must not gain one from bold,
            // or it would push what follows. Otherwise an advance of 0.5 em with a gain of 0.02 at
            // size 20 gives 10.4.
            const float advance = glyph.advance == 0 ? 0 : (glyph.advance + gain) * style.size;
            // The font counts clusters from the start of the stretch: cluster 2 in a stretch at
            // byte 3 of a run that starts at byte 5 becomes 10.
            _shaped.glyphs.push_back({glyph.id, kindOf(text[glyph.cluster]), *styleIndex,
                                      _firstByte + begin + glyph.cluster, advance, glyph.offset * style.size});
        }
    }

    ShapedText& _shaped;
    const TextRun& _run;
    std::size_t _firstByte;
    std::size_t _ownStyle = 0;
};

}  // namespace

ShapedText shapeText(const std::vector<TextRun>& runs) {
    ShapedText shaped;
    std::size_t firstByte = 0;
    for (const TextRun& run : runs) {
        RunShaper(shaped, run, firstByte).shape();
        firstByte += run.text.size();
    }
    return shaped;
}

}  // namespace pellamor
