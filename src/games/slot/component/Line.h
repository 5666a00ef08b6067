#pragma once

#include "games/slot/component/ReelConfiguration.h"
#include "platform/display/Sprite.h"

#include <bitset>

namespace pellamor {
class Texture;
}

namespace pellamor::slot {

/// A payline drawn across the reels, with a frame around each cell that has won.
class Line : public Sprite {
public:
    using Columns = std::bitset<REEL_COLUMNS>;

    /// The points are the left and the right edge of the line's cell in each column.
    Line(const std::vector<Point>& points, Color color, const Texture& lineTexture, const Texture& frameTexture);

    /// Shows the line, framing the first columns, or the given ones.
    void showSymbols(int count);
    void showColumns(Columns framed);
    Columns framedColumns() const;
    void reset() { setVisible(false); }

private:
    std::vector<DisplayObject*> _crossings;  // the pieces inside the cells
    std::vector<DisplayObject*> _frames;
};

/// The colour of a payline, counted from 1, among so many: they go once around the colour wheel.
Color lineColor(int payline, int count);

}  // namespace pellamor::slot
