#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {
class MovieClip;
}

namespace pellamor::bingo {

/// The clips that light one pattern up on a card.
class PrizeAnimation : public Sprite {
public:
    PrizeAnimation();

    /// Loops every clip.
    void play();
    /// Runs the clips `loopTimes` times, or once when that is 0, and leaves them lit on their last frame.
    void playOnce();
    void stop();
    /// Back to hidden and unlit.
    void reset();

    int loopTimes() const { return _loopTimes; }
    void setLoopTimes(int times) { _loopTimes = times; }

    bool isLit = false;
    int bitmask = 0;

private:
    void onChildAdded(const Event& event);
    std::vector<MovieClip*> clips() const;

    int _loopTimes = 0;
    int _runs = 0;  // shared by all the clips
};

}  // namespace pellamor::bingo
