#pragma once

#include "pack/support/Handle.h"

#include <cairo.h>
#include <hb.h>

#include <string>
#include <vector>

namespace pellamor::pack {

/// An installed outline font. Its measures are in ems.
class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        double x = 0;
        double advance = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
    };

    /// The font in the installed file of that name, such as "Quicksand-Bold.ttf".
    static const Typeface& named(const std::string& fileName);

    explicit Typeface(const std::string& path);

    /// Lays out one line, with `spacing` between the letters.
    Line shape(const std::string& text, double spacing = 0) const;
    /// Adds the glyph's outline to the path, one unit to the em, with its origin at (0, 0).
    void trace(cairo_t* context, unsigned glyph) const;
    double capHeight() const;

private:
    Handle<hb_font_t, hb_font_destroy> _font;
    double _unitsPerEm = 1;
};

}  // namespace pellamor::pack
