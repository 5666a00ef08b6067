/*
 * Builds the tube's balls from scene data and sends them off one by one as numbers are drawn. The
 * counts and the "balls" group have to be in place before `createBalls`, which gives each ball its
 * route; after that the balls are reused from round to round.
 */
#include "games/bingo/components/BallManager.h"

#include "core/utils/RulesError.h"
#include "games/bingo/components/AnimatedBall.h"
#include "platform/log/Logger.h"
#include "scenes/loaders/SceneItem.h"

namespace pellamor::bingo {
namespace {

constexpr Logger LOG{"BallManager"};
constexpr Color DAUBED_TINT = 0x808080;

}  // namespace

void BallManager::loadAssetsGroup(std::string_view ref, const SceneItem& group, LibraryLoader& atlases) {
    _library = &atlases;
    _ballPrefix = group.text("ballPrefix");
    // Other groups only replace the atlas and prefix, which count for balls created later.
    if (ref != "balls") {
        return;
    }
    const SceneItem paths = group.sub("base_coordinates");
    for (const std::string& path : paths.keys()) {
        _paths[path] = readPath(paths, path);
    }
    for (const SceneItem& route : group.list("balls_paths")) {
        _routes.push_back({route.text("path"), route.integer("stopAt")});
    }
    _startPoint = readPathPoint(group.sub("start_coordinate"));
}

void BallManager::createBalls() {
    if (_totalBallsBase <= 0 || _totalExtraballs <= 0) {
        throw std::runtime_error(
            "BallManager: totalBallsBase and totalExtraBalls must be initialized before loadAssetsGroup method");
    }
    for (int index = 0; index < _totalBallsBase; ++index) {
        // `animate` reads a point for each leg up to `stopAt`, so the path must be at least that
        // long. An unknown path name yields an empty path here, and any positive `stopAt` then
        // fails.
        requireRule(index < std::ssize(_routes) && _routes[index].stopAt <= std::ssize(_paths[_routes[index].path]),
                    "totalBallsBase", "the tube has no path for ball " + std::to_string(index));
        auto& ball = add<AnimatedBall>(*_library, _ballPrefix);
        ball.setStartPoint(_startPoint);
        ball.setTarget(_routes[index].stopAt);
        ball.setCoordinates(_paths[_routes[index].path]);
        _balls.push_back(&ball);
    }
}

void BallManager::animateNextBall(int ballIndex, int ballNumber) {
    if (ballIndex >= std::ssize(_balls)) {
        LOG.debug("BallManager: Something as tell me to animate a next ball when I should not!");
        return;
    }
    AnimatedBall& ball = *_balls.at(ballIndex);
    // The ball may still lie where its last flight ended, so it goes back to the start first.
    ball.restart();
    ball.setVisible(true);
    // White takes off the grey that `fadeBallDaub` may have left.
    ball.setColor(WHITE);
    ball.setup(ballIndex, ballNumber);
    ball.animate();
}

void BallManager::fadeBallDaub(int ballNumber) {
    if (const auto found = std::ranges::find(_balls, ballNumber, &Ball::number); found != _balls.end()) {
        (*found)->setColor(DAUBED_TINT);
    }
}

void BallManager::reset() {
    for (AnimatedBall* ball : _balls) {
        ball->reset();
        ball->setVisible(false);
    }
}

void BallManager::pause() {
    std::ranges::for_each(_balls, &AnimatedBall::pause);
}

void BallManager::unpause() {
    std::ranges::for_each(_balls, &AnimatedBall::unpause);
}

}  // namespace pellamor::bingo
