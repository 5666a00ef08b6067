/*
 * Turns a BMFont description and its texture into glyphs that can be laid out and drawn. The
 * constructor checks the numbers, cuts the glyphs' regions from the texture, reads the kerning
 * pairs and last derives the line metrics. Places, advances and kernings stay in the font's own
 * pixels: shape divides by the native size to give ems, and draw scales from that size to the
 * requested one.
 */
#include "platform/text/BitmapFont.h"

#include "platform/AssetError.h"
#include "platform/render/Painter.h"

#include <pugixml.hpp>
#include <utf8/unchecked.h>

#include <cmath>

namespace pellamor {

namespace {

constexpr float MAX_LENGTH = 8192;
/// Glyphs may pass the texture's edge by this much, which is what rounding to its density can cost.
constexpr float EDGE_TOLERANCE = 1;

}  // namespace

BitmapFont::BitmapFont(std::string_view name, const Texture& texture, std::string_view xml) {
    pugi::xml_document document;
    if (!texture || !document.load_buffer(xml.data(), xml.size())) {
        throw AssetError(name, texture ? "the font's description is not XML" : "the font has no texture");
    }
    const auto length = [name](pugi::xml_node node, const char* key) {
        const float value = node.attribute(key).as_float();
        // Written as a negated comparison so that NaN fails as well. A missing attribute reads as
        // 0 and passes, which is why size and line height are checked again below.
        if (!(std::abs(value) <= MAX_LENGTH)) {
            throw AssetError(name, std::string("the font has an impossible ") + key);
        }
        return value;
    };

    const pugi::xml_node font = document.child("font");
    const float lineHeight = length(font.child("common"), "lineHeight");
    _size = std::abs(length(font.child("info"), "size"));
    if (_size < 1 || lineHeight < 1) {
        throw AssetError(name, "the font has no size or no line height");
    }

    // The description counts the sheet's pixels while regions are cut in the texture's units.
    // Content 100 wide from a source 200 wide gives 0.5, so a glyph at x 40 is cut at 20.
    const float unitsPerPixel = texture.sheet() ? texture.content().width / texture.source().width : 1;
    const Matrix toUnits{unitsPerPixel, 0, 0, unitsPerPixel};
    const Rect page = Rect{0, 0, texture.width(), texture.height()}.inflated(EDGE_TOLERANCE);
    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const Rect source{length(node, "x"), length(node, "y"), length(node, "width"), length(node, "height")};
        const Rect part = toUnits.map(source);
        if (!page.contains(part.topLeft()) || part.right() > page.right() || part.bottom() > page.bottom()) {
            throw AssetError(name, "a glyph lies outside the font's texture");
        }
        // A glyph without area, such as a space, keeps an empty texture: it still advances the
        // line, but draw skips it. If an id occurs twice, the last one wins.
        _glyphs[node.attribute("id").as_uint()] = {
            source.isEmpty() ? Texture() : texture.region(part),
            {length(node, "xoffset"), length(node, "yoffset"), source.width, source.height},
            length(node, "xadvance")};
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
        _kernings[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] = length(node, "amount");
    }
    measure(lineHeight, length(font.child("common"), "base"));
}

void BitmapFont::measure(float lineHeight, float base) {
    _baseline = base;
    _metrics = {base / _size, (lineHeight - base) / _size, base / _size};
    for (const char32_t sample : {U'H', U'0'}) {
        if (const auto found = _glyphs.find(sample); found != _glyphs.end() && found->second.texture) {
            const Rect& place = found->second.place;
            // Shifts the line's room so that the sample's centre falls in its middle. With line
            // height 40, base 32 and an H from 12 to 32, the ascent is 20 + 32 - 22 = 30 and the
            // descent 10, so the H's centre, 10 above the baseline, has 20 on both sides.
            const float ascent = lineHeight / 2 + base - place.center().y;
            _metrics = {ascent / _size, (lineHeight - ascent) / _size, place.height / _size};
            return;
        }
    }
}

std::vector<ShapedGlyph> BitmapFont::shape(std::string_view text, bool kerning) const {
    std::vector<ShapedGlyph> shaped;
    for (auto next = text.begin(); next != text.end();) {
        const std::size_t cluster = next - text.begin();
        // The unchecked decoder does not look for the end of the text, so the text must be valid
        // UTF-8.
        const char32_t character = utf8::unchecked::next(next);
        const auto glyph = _glyphs.find(character);
        if (glyph == _glyphs.end()) {
            continue;
        }
        if (kerning && !shaped.empty()) {
            if (const auto pair = _kernings.find({shaped.back().id, character}); pair != _kernings.end()) {
                // Kerning goes into the advance of the glyph before. Characters without a glyph
                // were skipped, so the pair is formed by the neighbours that remain.
                shaped.back().advance += pair->second / _size;
            }
        }
        shaped.push_back({character, cluster, glyph->second.advance / _size});
    }
    return shaped;
}

void BitmapFont::draw(Painter& painter, std::uint32_t glyph, Point origin, float size, Color tint) const {
    const auto found = _glyphs.find(glyph);
    if (found == _glyphs.end() || !found->second.texture) {
        return;
    }
    const float scale = size / _size;
    // Places count from the top of the line but the origin is on the baseline, so the glyph moves
    // up by the scaled baseline: native size 32, baseline 24 and size 16 put the line's top 12
    // above the origin.
    const Matrix toField{scale, 0, 0, scale, origin.x, origin.y - _baseline * scale};
    painter.draw(found->second.texture, toField.map(found->second.place), tint, Smoothing::Trilinear);
}

}  // namespace pellamor
