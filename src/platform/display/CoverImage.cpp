/*
 * Works out how far a background picture must be enlarged to span the stage, and draws it in that
 * area.
 */
#include "platform/display/CoverImage.h"

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"

#include <algorithm>

namespace pellamor {

Rect CoverImage::drawnArea() const {
    const Rect own{0, 0, _size.width, _size.height};
    if (!stage() || own.isEmpty()) {
        return own;
    }
    const Size stageSize = Stage::instance().stageSize();
    const Point first = globalToLocal({0, 0});
    // A mirrored ancestor can swap the two ends, hence the min and max below. A picture from 0 to
    // 1000 on a stage spanning -100 to 1100 gets scale 600 / 500 = 1.2, so it is drawn from -100,
    // 1200 wide.
    const Point last = globalToLocal({stageSize.width, stageSize.height});
    const Point centre = own.center();
    const Point half{own.width / 2, own.height / 2};
    // Drawn for the squarest window, it is tall enough; a wider one needs it wider.
    const float scale = std::max(
        {1.0F, (centre.x - std::min(first.x, last.x)) / half.x, (std::max(first.x, last.x) - centre.x) / half.x});
    return {centre.x - half.x * scale, centre.y - half.y * scale, own.width * scale, own.height * scale};
}

void CoverImage::render(Painter& painter) {
    painter.draw(texture(), drawnArea(), color(), smoothing());
}

}  // namespace pellamor
