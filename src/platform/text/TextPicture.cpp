/*
 * Draws outline text from tiles kept on the shared sheets, and bitmap-font glyphs straight from
 * the layout on top of them. On each draw the scale is read from the painter's transform and noted
 * by watchScale; scaleToRasteriseAt then judges, from what was just noted, whether the old tiles
 * will do. Only when it returns a scale are the tiles painted again.
 */
#include "platform/text/TextPicture.h"

#include "platform/Runtime.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextRaster.h"
#include "platform/text/TextSheets.h"

#include <cmath>

namespace pellamor {

namespace {

constexpr float MIN_SCALE = 1.f / 64;
// Larger scales are noted as this one, and the tiles are stretched the rest of the way.
constexpr float MAX_SCALE = 64;
constexpr float SCALE_TOLERANCE = 1e-4f;

constexpr double REST_SECONDS = 0.1;
/// After this long out of sight, nothing is known of how the scale moves.
constexpr double ABSENCE_SECONDS = 0.25;
constexpr float MAX_STRETCH = 1.25f;
constexpr float MAX_SQUEEZE = 2;

/// Each tile is stored with a rim of what lies around it, for smoothing to read instead of the tile's neighbours.
constexpr int RIM = 1;
// With their rims, two full tiles fill a sheet's width and two its height: 2048 / 2 - 2 = 1022 by
// 1024 / 2 - 2 = 510.
constexpr int TILE_WIDTH = TextSheets::SHEET_WIDTH / 2 - 2 * RIM;
constexpr int TILE_HEIGHT = TextSheets::SHEET_HEIGHT / 2 - 2 * RIM;

bool isSameScale(float first, float second) {
    return std::abs(first - second) <= SCALE_TOLERANCE * second;
}

/// The nearest point that lies on a corner of the pixel grid, unless the grid is at an angle to us.
Point snapped(Point point, const Matrix& toPixels) {
    // The zero tests also guard the divisions below. With a = 2, a point that maps to pixel 10.6
    // moves by 0.4 / 2 = 0.2 units, to pixel 11.
    if (toPixels.b != 0 || toPixels.c != 0 || toPixels.a == 0 || toPixels.d == 0) {
        return point;
    }
    const Point pixel = toPixels.map(point);
    return point + Point{(std::round(pixel.x) - pixel.x) / toPixels.a, (std::round(pixel.y) - pixel.y) / toPixels.d};
}

const BitmapFont* bitmapFontOf(const GlyphStyle& style) {
    return dynamic_cast<const BitmapFont*>(style.font.get());
}

void drawBitmapGlyphs(Painter& painter, const TextLayout& layout) {
    if (std::ranges::none_of(layout.styles, bitmapFontOf)) {
        return;
    }
    for (const Glyph& glyph : layout.glyphs) {
        const GlyphStyle& style = layout.styles[glyph.style];
        if (const BitmapFont* font = bitmapFontOf(style); font && !glyph.isBlank()) {
            font->draw(painter, glyph.id, glyph.origin, style.size, style.color);
        }
    }
}

}  // namespace

void TextPicture::clear() {
    _tiles.clear();
    _rasterScale.reset();
}

void TextPicture::draw(Painter& painter, const TextLayout& layout, const TextFilters& filters) {
    const Matrix toPixels = painter.transform();
    // The longer axis decides, so a lopsided transform does not leave one direction short of
    // pixels.
    const float scale = std::max(Point{toPixels.a, toPixels.b}.length(), Point{toPixels.c, toPixels.d}.length());
    // Written as a negation so that a scale that is not a number is turned away as well.
    if (layout.glyphs.empty() || !(scale >= MIN_SCALE)) {
        return;
    }
    watchScale(std::min(scale, MAX_SCALE));
    if (const auto rasterScale = scaleToRasteriseAt()) {
        rasterise(layout, bitmapFontOf(layout.styles.front()) ? TextFilters() : filters, *rasterScale);
    }

    // Snapped only at rest; during a zoom the text would jump from pixel to pixel.
    const Point anchor = _scaleRests ? snapped(_anchor, toPixels) : _anchor;
    for (const Tile& tile : _tiles) {
        painter.draw(tile.texture, {anchor.x + tile.area.x, anchor.y + tile.area.y, tile.area.width, tile.area.height});
    }
    drawBitmapGlyphs(painter, layout);
}

// Compares with the previous draw. A first draw, or one after an absence, counts as resting, so it
// is rasterised at its exact scale; a change between close draws starts the wait for rest again.
void TextPicture::watchScale(float scale) {
    const double now = Runtime::current().elapsed();
    const bool wasAway = !_drawnAt || now - *_drawnAt > ABSENCE_SECONDS;
    if (!wasAway && !isSameScale(scale, _drawScale)) {
        _scaleRests = false;
        _scaleChangedAt = now;
    } else if (wasAway || now - _scaleChangedAt >= REST_SECONDS) {
        _scaleRests = true;
    }
    _drawScale = scale;
    _drawnAt = now;
}

// Returns nothing while the old tiles will do. Tiles made for 1 serve a growing text up to 1.25;
// at 1.3 new ones are made for 1.625, which last until about 2.03. A shrinking text keeps them
// down to 0.5.
std::optional<float> TextPicture::scaleToRasteriseAt() const {
    if (!_rasterScale || (_scaleRests && !isSameScale(_drawScale, *_rasterScale))) {
        return _drawScale;
    }
    if (_drawScale > *_rasterScale * MAX_STRETCH) {
        return _drawScale * MAX_STRETCH;  // it is growing, so get ahead of it
    }
    return _drawScale < *_rasterScale / MAX_SQUEEZE ? std::optional(_drawScale) : std::nullopt;
}

void TextPicture::rasterise(const TextLayout& layout, const TextFilters& filters, float scale) {
    clear();
    // The scale asked for is kept, not the lower one the raster may settle on; otherwise a resting
    // text would never match and would be rasterised on every draw.
    _rasterScale = scale;
    const TextRaster raster(layout, filters, scale);
    const PixelArea& area = raster.area();
    const Matrix toUnits{1 / raster.scale(), 0, 0, 1 / raster.scale()};
    _anchor = raster.anchor();
    for (int y = area.y; y < area.bottom(); y += TILE_HEIGHT) {
        for (int x = area.x; x < area.right(); x += TILE_WIDTH) {
            const PixelArea part = area.intersected({x, y, TILE_WIDTH, TILE_HEIGHT});
            const auto stored = TextSheets::instance().store(raster.paint(part.inflated(RIM)));
            const Texture texture = stored->region(PixelArea{RIM, RIM, part.width, part.height}.toRect());
            // Holding `stored` keeps the tile's room on its sheet taken.
            _tiles.push_back({stored, texture, toUnits.map(part.toRect())});
        }
    }
}

}  // namespace pellamor
