/*
 * Paints each character of a recipe, trims it, packs all of them onto one sheet and describes the
 * sheet in BMFont's XML. The character in UTF-8 is the key throughout: it names the sprite and its
 * region, and is decoded again for the id. One `glyph` drawing serves both painting and measuring,
 * with its text replaced each time.
 */
#include "pack/picture/BitmapFont.h"

#include "pack/picture/Atlas.h"
#include "pack/picture/Shapes.h"
#include "pack/support/Json.h"
#include "pack/support/Xml.h"

#include <utf8cpp/utf8.h>

#include <cmath>

namespace pellamor::pack {

namespace {

// In ems.
constexpr double CELL = 2;
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.95;

}  // namespace

BitmapFont paintFont(const std::string& name, const Json& recipe, const Painter& painter, double density) {
    allowKeys(recipe, {"glyph", "characters", "inAtlas"});
    Json glyph = required(recipe, "glyph");
    const double size = required(glyph, "size");
    glyph["w"] = glyph["h"] = CELL * size;

    std::map<std::string, Sprite> painted;
    std::map<std::string, const Sprite*> sprites;
    for (const char32_t code : utf8::utf8to32(required(recipe, "characters").get<std::string>())) {
        const std::string character = utf8::utf32to8(std::u32string(1, code));
        glyph["text"] = character;
        // `sprites` points into `painted`, which works because a std::map never moves its elements
        // as it grows. A repeated character replaces its own entry.
        sprites[character] = &(painted[character] = Sprite::from(painter.paint(glyph, density), true));
    }
    std::vector<AtlasPage> pages = packAtlas(sprites);
    // An empty list gives no page and too many characters give several; the XML below describes a
    // single one.
    if (pages.size() != 1) {
        throw ContentError("the characters must fill exactly one page");
    }

    // From here on lengths are in pixels: size 40 at density 2 gives an em of 80, a line height of
    // 96 and a base of 76.
    const double em = size * density;
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    setAttributes(font.append_child("info"), {{"size", std::round(em)}, {"smooth", 1}}).append_attribute("face") =
        name.c_str();
    setAttributes(font.append_child("common"), {{"lineHeight", std::round(LINE_HEIGHT * em)},
                                                {"base", std::round(BASELINE * em)},
                                                {"scaleW", pages[0].bitmap.width},
                                                {"scaleH", pages[0].bitmap.height},
                                                {"pages", 1}});
    // Characters with equal pixels share an area, but each has its own region, so this count
    // matches the entries written below.
    pugi::xml_node characters = setAttributes(font.append_child("chars"), {{"count", sprites.size()}});
    for (const auto& [character, region] : pages[0].regions) {
        const auto& [area, frame] = region;
        // The glyph still holds the last painted character, so the text must be set before
        // measuring. `spacing` counts in ems.
        glyph["text"] = character;
        // Each glyph was painted in the middle of its cell, and goes to the middle of its advance and line.
        const double advance = measureText(glyph) * density + glyph.value("spacing", 0.0) * em;
        // The frame's x and y are zero or negative, so subtracting them adds back what trimming
        // cut off. With an advance of 50, a frame 160 wide and frame.x -60, xoffset is -55 + 60 =
        // 5.
        setAttributes(characters.append_child("char"),
                      {{"id", utf8::utf8to32(character).front()},
                       {"x", area.x},
                       {"y", area.y},
                       {"width", area.width},
                       {"height", area.height},
                       {"xoffset", std::round((advance - frame.width) / 2) - frame.x},
                       {"yoffset", std::round((LINE_HEIGHT * em - frame.height) / 2) - frame.y},
                       {"xadvance", std::round(advance)}});
    }
    return {std::move(pages[0].bitmap), toText(document)};
}

}  // namespace pellamor::pack
