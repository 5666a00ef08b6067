/*
 * Lays out a short text as a centred row of glyph textures. Setting a value turns the text into
 * textures, measures them, and shortens the text once if the row is wider than the label; the old
 * images are then replaced by new ones. Textures come from the library under a common prefix, one
 * for each character, while three fixed words have a single texture each.
 */
#include "games/bingo/components/CardAlmostNumber.h"

#include "core/utils/Utils.h"
#include "platform/display/Image.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::bingo {
namespace {

constexpr std::string_view GLYPH_PREFIX = "small_numbers_";
constexpr float LABEL_WIDTH = 39;
constexpr float GLYPH_Y = 18;

float widthOf(const std::vector<Texture>& glyphs) {
    float width = 0;
    for (const Texture& glyph : glyphs) {
        width += glyph.width();
    }
    return width;
}

}  // namespace

void CardAlmostNumber::setNumber(const std::string& value) {
    std::vector<Texture> glyphs = glyphsOf(value);
    // A word is one glyph and stays as it is however wide, since shorten() would cut it up as if
    // it were digits.
    if (glyphs.size() > 1 && widthOf(glyphs) > LABEL_WIDTH) {
        glyphs = glyphsOf(shorten(value));
    }

    disposeChildren();
    // Cut to whole pixels: a row 30 wide starts at 4, not 4.5.
    float left = std::trunc((LABEL_WIDTH - widthOf(glyphs)) / 2);
    for (const Texture& glyph : glyphs) {
        add<Image>(glyph).setPosition({left, GLYPH_Y});
        left += glyph.width();
    }
}

std::string CardAlmostNumber::shorten(const std::string& digits) {
    const auto pointed = [&](std::size_t whole, std::size_t decimals, char unit) {
        return digits.substr(0, whole) + '.' + digits.substr(whole, decimals) + unit;
    };
    const auto plainOrPointed = [&](std::size_t whole, std::size_t decimals, char unit) {
        // Looks at just the first digit after the point: "12045" becomes "12k", while "1234567"
        // becomes "1.234m".
        return digits[whole] == '0' ? digits.substr(0, whole) + unit : pointed(whole, decimals, unit);
    };
    switch (digits.size()) {
    case 5:
        return plainOrPointed(2, 2, 'k');
    case 6:
        return plainOrPointed(3, 1, 'k');
    case 7:
        return plainOrPointed(1, 3, 'm');
    case 8:
        return plainOrPointed(2, 2, 'm');
    case 9:
        return pointed(3, 1, 'm');
    default:
        return digits.size() < 5 ? digits : digits.substr(0, 4) + 'm';
    }
}

std::vector<Texture> CardAlmostNumber::glyphsOf(const std::string& text) const {
    const auto glyph = [&](const std::string& id) { return _library.getTexture(std::string(GLYPH_PREFIX) + id); };
    if (text == "Pexmill" || text == "Bingo" || text == "Bonus") {
        return {glyph(toLowerCase(text))};
    }
    std::vector<Texture> glyphs;
    for (const char character : text) {
        glyphs.push_back(glyph(character == '.' ? "dot" : std::string(1, character)));
    }
    return glyphs;
}

}  // namespace pellamor::bingo
