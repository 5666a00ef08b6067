#pragma once

#include "platform/display/Image.h"
#include "platform/motion/Juggler.h"

#include <vector>

namespace pellamor {

/// An image that steps through frames once it is in the juggler. A new clip is playing and loops.
/// It dispatches `Event::COMPLETE` at the end of its last frame, on every cycle when it loops.
class MovieClip : public Image, public Animatable {
public:
    /// Throws when there are no frames.
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    /// Goes on from the current frame; a clip that has played through has to be rewound first.
    void play();
    void pause();
    /// Pauses and rewinds.
    void stop();
    /// Rewinds and plays.
    void restart();
    /// False once a clip that does not loop has played through.
    bool isPlaying() const;
    bool isComplete() const;

    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double fps() const { return _fps; }
    void setFps(double fps);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    /// Clamped to the frames there are.
    void setCurrentFrame(int frame);
    const std::vector<Texture>& frames() const { return _frames; }
    double totalTime() const { return numFrames() / _fps; }

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    std::vector<Texture> _frames;
    double _fps = 1;
    double _playhead = 0;  // in frames
    int _currentFrame = 0;
    bool _playing = true;
    bool _loop = true;
};

}  // namespace pellamor
