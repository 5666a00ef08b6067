#pragma once

#include "pack/picture/Bitmap.h"
#include "pack/support/Handle.h"

#include <cairo.h>

#include <span>

namespace pellamor::pack {

/// A transparent sheet to paint on. Its pixels are cairo's: premultiplied, with alpha in the top byte.
class Layer {
public:
    Layer(int width, int height);

    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* surface() const { return _surface.get(); }
    int width() const;
    int height() const;

    /// The pixels, row by row, to read or to change before the next drawing call.
    std::span<uint32_t> pixels() const;
    /// The smallest area that holds every visible pixel; empty when there is none.
    Area ink() const;
    Layer cropped(Area area) const;
    void draw(const Layer& source, double x, double y, cairo_operator_t blend, double alpha = 1) const;
    Bitmap toBitmap() const;

private:
    Handle<cairo_surface_t, cairo_surface_destroy> _surface;
    Handle<cairo_t, cairo_destroy> _context;
};

}  // namespace pellamor::pack
