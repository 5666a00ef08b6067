#pragma once

#include "platform/Chance.h"

#include <deque>
#include <stdexcept>

namespace pellamor {

/// Gives the draws it is told to, then a fixed one for ever.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> draws = {}, double afterwards = 0)
        : draws(std::move(draws)), _afterwards(afterwards) {}

    /// Adds the draw that picks that position among `count`.
    void pick(int position, int count) { draws.push_back((position + 0.5) / count); }

    double next() override {
        if (isBroken) {
            throw std::runtime_error("No draw");
        }
        if (draws.empty()) {
            return _afterwards;
        }
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::deque<double> draws;
    bool isBroken = false;  ///< every draw throws

private:
    double _afterwards;
};

}  // namespace pellamor
