#pragma once

#include "platform/Owner.h"

#include <map>

namespace pellamor {

class MovieClip;
class Sound;
class Sprite;

/// What goes on around the games: fireworks, a plane, a blimp, the music and the crowd.
class LobbyAmbience : public Owner {
public:
    /// Sets the decorations of the lobby's body moving, for good. The sounds wait for `playLobbySounds`.
    explicit LobbyAmbience(Sprite& body);

    /// Starts the music and the crowd afresh, unless a game has the floor.
    void playLobbySounds();
    /// Silences everything, and holds back the fireworks until `resume`.
    void yieldToGame();
    void resume();

private:
    void stopLobbySounds();
    void scheduleFirework(MovieClip& clip);
    void playFirework(MovieClip& clip);
    void playCrowdSound();
    void playWhistleSound();
    void fly(DisplayObject& craft, float from, float to, double seconds);
    void bobBlimp();

    DisplayObject& _blimp;
    float _blimpY;
    double _blimpAngle = 0;
    bool _isYielding = false;
    int _crowdSoundIndex = 0;
    int _fireworkSoundIndex = 0;
    DelayedCall _nextCheer;
    DelayedCall _nextWhistle;
    std::map<const MovieClip*, Ref<Sound>> _fireworksSounds;
};

}  // namespace pellamor
