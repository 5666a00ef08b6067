#pragma once

#include "core/utils/PathPoint.h"
#include "platform/display/Image.h"

namespace pellamor {
class LibraryLoader;
class SceneItem;
}  // namespace pellamor

namespace pellamor::bingo {

/// The picture of a drawn ball: the texture named by a prefix and its number. A new ball is hidden.
class Ball : public Image {
public:
    using BallCallback = std::function<void(Ball&)>;

    Ball(LibraryLoader& library, std::string prefix);

    void setup(int index, int value);
    /// Its place in the draw.
    int index() const { return _index; }
    int number() const { return _number; }
    int getNumber() const { return _number; }

    /// Also moves the ball there.
    void setStartPoint(const PathPoint& point);
    /// For a kind of ball that reports its landing; neither of ours does.
    void installCallback(BallCallback callback) { _animationComplete = std::move(callback); }

    virtual void restart() {}
    virtual void reset() {}
    virtual void pause() {}
    virtual void unpause() {}
    virtual void animate() {}

protected:
    PathPoint _startPoint;
    BallCallback _animationComplete;

private:
    LibraryLoader& _library;
    std::string _prefix;
    int _index = 0;
    int _number = 0;
};

Point positionOf(const PathPoint& point);
/// From "x", "y" and "scale"; a scale that is missing or 0 is 1.
PathPoint readPathPoint(const SceneItem& item);
/// The list of points under the key.
std::vector<PathPoint> readPath(const SceneItem& item, std::string_view key);
/// The same, where each point has to give all three; throws, naming the key, when one is missing.
std::vector<PathPoint> readSlots(const SceneItem& item, std::string_view key);

}  // namespace pellamor::bingo
