#pragma once

#include "core/baselib/Prize.h"
#include "core/events/GameEventDispatcher.h"

namespace pellamor::baselib {

/// The base of a game's main screen.
class GameView : public GameEventDispatcher {
public:
    /// Begins a round of key handling: no key counts as released any more.
    virtual void input() { _keysReleased = 0; }
    virtual void animatePrizes(const std::vector<Prize>& /*prizes*/) {}

protected:
    static constexpr int KEY_PLAY = 1;
    static constexpr int KEY_BET_DOWN = 2;
    static constexpr int KEY_BET_UP = 4;

    int _keysPressed = 0;  ///< sets of the flags above
    int _keysReleased = 0;
};

}  // namespace pellamor::baselib
