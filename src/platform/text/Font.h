#pragma once

#include "platform/Geometry.h"

#include <string_view>
#include <vector>

namespace pellamor {

/// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t cluster = 0;  ///< the byte of the text at which its characters begin
    float advance = 0;
    Point offset;
};

/// The room that a line takes above and below its baseline, in ems. Capitals and digits stand in the middle of it.
struct FontMetrics {
    float ascent = 1;
    float descent = 0;
    float capHeight = 1;
};

/// What laying text out needs of a font.
class Font {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font() = default;

    const FontMetrics& metrics() const { return _metrics; }
    /// The size for a field that asks for none above 0.
    virtual float nativeSize() const = 0;

    virtual bool hasGlyph(char32_t character) const = 0;
    /// From valid UTF-8, left to right.
    virtual std::vector<ShapedGlyph> shape(std::string_view text, bool kerning) const = 0;

protected:
    FontMetrics _metrics;
};

}  // namespace pellamor
