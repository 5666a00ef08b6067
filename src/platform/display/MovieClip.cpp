/*
 * Plays a list of textures by moving a fractional playhead, measured in frames, and showing the
 * frame it falls in. A clip that does not loop is complete once the playhead reaches the number of
 * frames, and stays so until it is rewound or made to loop.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pellamor {

namespace {

/// Sums of steps fall a hair short of the frame boundaries that they should land on.
constexpr double FRAME_TOLERANCE = 1e-6;

const Texture& firstOf(const std::vector<Texture>& frames) {
    if (frames.empty()) {
        throw std::invalid_argument("Empty texture array");
    }
    return frames.front();
}

}  // namespace

// The base is built before `_frames`, so the first frame is read, and an empty list refused,
// before the vector is moved.
MovieClip::MovieClip(std::vector<Texture> frames, double fps) : Image(firstOf(frames)), _frames(std::move(frames)) {
    setFps(fps);
}

void MovieClip::play() {
    _playing = true;
}

void MovieClip::pause() {
    _playing = false;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::restart() {
    setCurrentFrame(0);
    play();
}

bool MovieClip::isPlaying() const {
    return _playing && !isComplete();
}

bool MovieClip::isComplete() const {
    return !_loop && _playhead >= numFrames();
}

void MovieClip::setFps(double fps) {
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0) || std::isinf(fps)) {
        throw std::invalid_argument("Invalid fps: " + std::to_string(fps));
    }
    _fps = fps;
}

void MovieClip::setCurrentFrame(int frame) {
    showFrame(std::clamp(frame, 0, numFrames() - 1));
    _playhead = _currentFrame;
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying()) {
        return;
    }
    // A clip that played through and was then made to loop has already reported that cycle.
    _playhead = std::fmod(_playhead, numFrames()) + seconds * _fps;
    const bool ended = _playhead + FRAME_TOLERANCE >= numFrames();
    if (ended) {
        // With 4 frames, 4.7 wraps to 0.7. The tolerance can report an end at 3.9999995, where the
        // difference is negative, so it is held at 0.
        _playhead = _loop ? std::fmod(std::max(_playhead - numFrames(), 0.0), numFrames()) : numFrames();
    }
    showFrame(std::min(static_cast<int>(_playhead + FRAME_TOLERANCE), numFrames() - 1));
    // Comes last, so a listener sees the new frame and can stop or restart the clip without being
    // overruled. A step that spans several cycles reports once.
    if (ended) {
        dispatch(Event::COMPLETE);
    }
}

void MovieClip::showFrame(int frame) {
    _currentFrame = frame;
    if (texture() != _frames[frame]) {
        setTexture(_frames[frame]);
    }
}

}  // namespace pellamor
