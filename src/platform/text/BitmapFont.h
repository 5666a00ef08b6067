#pragma once

#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <map>

namespace pellamor {

class Painter;

/// A font whose glyphs are regions of a texture. A glyph's id is its character.
class BitmapFont final : public Font {
public:
    /// From a BMFont XML description in the texture's pixels. Throws an `AssetError` that names the font.
    BitmapFont(std::string_view name, const Texture& texture, std::string_view xml);

    float nativeSize() const override { return _size; }
    bool hasGlyph(char32_t character) const override { return _glyphs.contains(character); }
    std::vector<ShapedGlyph> shape(std::string_view text, bool kerning) const override;

    /// The origin lies on the baseline.
    void draw(Painter& painter, std::uint32_t glyph, Point origin, float size, Color tint) const;

private:
    struct Glyph {
        Texture texture;
        Rect place;  // from the top of the line
        float advance = 0;
    };

    void measure(float lineHeight, float base);

    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    float _size = 1;
    float _baseline = 0;
};

}  // namespace pellamor
