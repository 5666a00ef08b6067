#pragma once

#include "core/utils/PathPoint.h"
#include "platform/display/Sprite.h"

#include <map>

namespace pellamor {
class LibraryLoader;
class SceneItem;
}  // namespace pellamor

namespace pellamor::bingo {

class AnimatedBall;

/// The ball tube: one ball for each of the base draw, each with a path of its own to its resting place.
class BallManager : public Sprite {
public:
    void setLibraryLoader(LibraryLoader& library) { _library = &library; }
    /// Every group names the balls' textures; the one called "balls" also holds their paths.
    void loadAssetsGroup(std::string_view ref, const SceneItem& group, LibraryLoader& atlases);

    int totalBallsBase() const { return _totalBallsBase; }
    void setTotalBallsBase(int count) { _totalBallsBase = count; }
    int totalExtraballs() const { return _totalExtraballs; }
    void setTotalExtraballs(int count) { _totalExtraballs = count; }
    /// Throws unless both counts are set and the paths serve every ball.
    void createBalls();

    void animateNextBall(int ballIndex, int ballNumber);
    /// Greys the ball that shows the number.
    void fadeBallDaub(int ballNumber);
    void reset();
    void pause();
    void unpause();

private:
    struct Route {
        std::string path;
        int stopAt;
    };

    LibraryLoader* _library = nullptr;
    std::string _ballPrefix;
    std::map<std::string, std::vector<PathPoint>> _paths;
    std::vector<Route> _routes;
    PathPoint _startPoint;
    int _totalBallsBase = 0;
    int _totalExtraballs = 0;
    std::vector<AnimatedBall*> _balls;
};

}  // namespace pellamor::bingo
