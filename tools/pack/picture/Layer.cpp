/*
 * Wraps a cairo image surface and its context as a sheet that can be painted on, searched for ink,
 * cropped, laid over another and turned into a Bitmap. Whole-sheet copies go through draw(), while
 * ink() and toBitmap() read the memory that pixels() exposes.
 */
#include "pack/picture/Layer.h"

#include <algorithm>

namespace pellamor::pack {

// The context needs the surface, so _surface must stay declared before _context.
Layer::Layer(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), _context(cairo_create(surface())) {}

int Layer::width() const {
    return cairo_image_surface_get_width(surface());
}

int Layer::height() const {
    return cairo_image_surface_get_height(surface());
}

std::span<uint32_t> Layer::pixels() const {
    // Flushing finishes pending drawing before the memory is read; marking it dirty makes cairo
    // drop what it has cached, so that changes count in the next call.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * height()};
}

Area Layer::ink() const {
    const auto all = pixels();
    const int columns = width();
    const auto isVisible = [](uint32_t pixel) { return pixel != 0; };
    int left = columns;
    int top = height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto row = all.subspan(static_cast<size_t>(y) * columns, columns);
        const auto first = std::ranges::find_if(row, isVisible);
        if (first != row.end()) {
            left = std::min<int>(left, first - row.begin());
            // One past the last visible column: ink in columns 3 to 7 gives left 3, right 8 and
            // width 5.
            right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isVisible));
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Layer Layer::cropped(Area area) const {
    Layer part(area.width, area.height);
    // The source operator copies transparency too, and the negative offset brings the area's
    // corner to (0, 0).
    part.draw(*this, -area.x, -area.y, CAIRO_OPERATOR_SOURCE);
    return part;
}

void Layer::draw(const Layer& source, double x, double y, cairo_operator_t blend, double alpha) const {
    cairo_save(context());
    // x and y are thus in pixels, whatever transform the caller has set.
    cairo_identity_matrix(context());
    cairo_set_operator(context(), blend);
    cairo_set_source_surface(context(), source.surface(), x, y);
    cairo_paint_with_alpha(context(), alpha);
    cairo_restore(context());
}

Bitmap Layer::toBitmap() const {
    Bitmap bitmap(width(), height());
    std::ranges::transform(pixels(), bitmap.pixels.begin(), [](uint32_t pixel) {
        const uint32_t alpha = pixel >> 24;
        const auto straight = [&](int shift) {
            return static_cast<uint8_t>(std::min(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha, 255U));
        };
        // The test for zero also keeps straight() from dividing by it. At alpha 128 a stored 64
        // becomes (16320 + 64) / 128 = 128.
        return alpha == 0 ? Pixel{} : Pixel{straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
    });
    return bitmap;
}

}  // namespace pellamor::pack
