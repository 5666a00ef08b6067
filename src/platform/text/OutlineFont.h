#pragma once

#include "platform/text/Font.h"

#include <filesystem>
#include <memory>

namespace pellamor {

struct Bitmap;

/// Where and how a glyph is drawn, in pixels.
struct GlyphPen {
    Point origin;  ///< on the baseline
    Size em;
    Color color = BLACK;
    bool bold = false;
    bool italic = false;
};

/// A TrueType or OpenType font. It imitates bold and italic, unless it is heavy or slanted already.
class OutlineFont final : public Font {
public:
    /// Throws an `AssetError` that names the file.
    explicit OutlineFont(const std::filesystem::path& file);
    ~OutlineFont() override;

    float nativeSize() const override;
    bool hasGlyph(char32_t character) const override;
    std::vector<ShapedGlyph> shape(std::string_view text, bool kerning) const override;

    /// What bold adds to the advance of each glyph, in ems.
    float boldGain() const;
    /// A box that holds all that `paint` would touch; of no size for a blank.
    Rect inkOf(std::uint32_t glyph, const GlyphPen& pen) const;
    void paint(std::uint32_t glyph, const GlyphPen& pen, Bitmap& target) const;

private:
    struct Handles;

    void measure();
    float slantOf(const GlyphPen& pen) const;

    std::unique_ptr<Handles> _handles;
    float _unitsPerEm = 1;
    bool _heavy = false;
    bool _slanted = false;
};

}  // namespace pellamor
