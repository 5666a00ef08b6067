/*
 * Draws a ball from a numbered texture and turns scene data into the points that balls move along
 * or rest on.
 */
#include "games/bingo/components/Ball.h"

#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::bingo {

// The base is built before the members, so it still reads `prefix` before the move empties it. The
// texture for 1 serves until `setup` picks the real one.
Ball::Ball(LibraryLoader& library, std::string prefix)
    : Image(library.getTexture(prefix + "1")), _library(library), _prefix(std::move(prefix)) {
    setVisible(false);
}

void Ball::setup(int index, int value) {
    _index = index;
    _number = value;
    setTexture(_library.getTexture(_prefix + std::to_string(value)));
}

void Ball::setStartPoint(const PathPoint& point) {
    _startPoint = point;
    setPosition(positionOf(point));
}

Point positionOf(const PathPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

PathPoint readPathPoint(const SceneItem& item) {
    const float scale = item.number("scale");
    return {item.number("x"), item.number("y"), scale == 0 ? 1 : scale};
}

std::vector<PathPoint> readPath(const SceneItem& item, std::string_view key) {
    std::vector<PathPoint> path;
    for (const SceneItem& point : item.list(key)) {
        path.push_back(readPathPoint(point));
    }
    return path;
}

std::vector<PathPoint> readSlots(const SceneItem& item, std::string_view key) {
    std::vector<PathPoint> slots;
    for (const SceneItem& point : item.list(key)) {
        // Unlike `readPathPoint`, this keeps a scale of 0 as it is given.
        slots.push_back({point.required<double>("x"), point.required<double>("y"), point.required<double>("scale")});
    }
    return slots;
}

}  // namespace pellamor::bingo
