#pragma once

#include "platform/render/Texture.h"
#include "platform/text/TextFilter.h"

#include <optional>

namespace pellamor {

class Painter;
struct TextLayout;

/// Draws a layout, and keeps its outline glyphs rasterised from one frame to the next. While the scale is on the move
/// the old pixels are stretched, within reason; once it rests they are made anew.
class TextPicture {
public:
    /// For when the layout or the filters have changed.
    void clear();
    void draw(Painter& painter, const TextLayout& layout, const TextFilters& filters);

private:
    struct Tile {
        std::shared_ptr<const Texture> stored;
        Texture texture;  // without the stored rim
        Rect area;        // in units, from the anchor
    };

    void watchScale(float scale);
    std::optional<float> scaleToRasteriseAt() const;
    void rasterise(const TextLayout& layout, const TextFilters& filters, float scale);

    std::vector<Tile> _tiles;
    Point _anchor;
    std::optional<float> _rasterScale;
    float _drawScale = 0;
    bool _scaleRests = true;
    double _scaleChangedAt = 0;
    std::optional<double> _drawnAt;
};

}  // namespace pellamor
