/*
 * Runs the activity around the games in two groups. The constructor starts the visual loops:
 * fireworks on random timers, and a plane and a blimp that cross the sky and begin again.
 * playLobbySounds starts the looping music and two chains of timers, for cheers and whistles,
 * whose handles are kept so that stopLobbySounds can cancel them. yieldToGame and resume switch
 * _isYielding, which both playLobbySounds and the fireworks consult.
 */
#include "frame/lobby/LobbyAmbience.h"

#include "core/sounds/SoundManager.h"
#include "platform/Chance.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace pellamor {
namespace {

/// A wait of random length, in seconds.
struct Pause {
    double draw() const { return decorRandom().between(shortest, longest); }

    double shortest;
    double longest;
};

constexpr Pause FIREWORK_PAUSE{10, 20};
constexpr Pause CHEER_PAUSE{10, 14};
constexpr Pause FIRST_WHISTLE_PAUSE{0, 15};
constexpr Pause WHISTLE_PAUSE{15, 30};

constexpr const char* MUSIC = "music_loop_snd";
constexpr const char* CROWD = "crowd_loop_snd";
constexpr const char* WHISTLE = "lobby_referee";
constexpr int FIREWORK_SOUNDS = 3;
constexpr int CHEER_SOUNDS = 2;
constexpr float MUSIC_VOLUME = 0.6F;
constexpr float CROWD_VOLUME = 0.3F;
constexpr float FIREWORK_VOLUME = 0.3F;
constexpr float DISTANT_VOLUME = 0.2F;

constexpr float SKY_WIDTH = 1920;
constexpr float PLANE_LENGTH = 214;
constexpr double PLANE_SECONDS = 30;
constexpr float BLIMP_LENGTH = 243;
constexpr double BLIMP_SECONDS = 120;
constexpr double BLIMP_BOB_STEP = 0.05;
constexpr double BLIMP_BOB_HEIGHT = 2.5;

std::string cheerSound(int index) {
    return "lobby_crowd_cheers_" + std::to_string(index) + "_snd";
}

// The volume is set for the id before the sound starts. The returned sound can be null, so a
// caller that keeps it has to test it.
Ref<Sound> playEffectAt(const std::string& id, float volume) {
    SoundManager::instance().setVolume(id, SoundManager::CHANNEL_SOUND, volume);
    return playEffect(id);
}

void playMusicAt(const std::string& id, float volume) {
    SoundManager::instance().setVolume(id, SoundManager::CHANNEL_MUSIC, volume);
    playMusic(id);
}

}  // namespace

// _blimpY is read from _blimp, so _blimp must stay declared first in the class. The height taken
// here is the middle of the bobbing.
LobbyAmbience::LobbyAmbience(Sprite& body) : _blimp(body.child("blimp")), _blimpY(_blimp.y()) {
    for (MovieClip* clip : body.numberedChildren<MovieClip>("fireworks_")) {
        clip->setVisible(false);
        clip->on(Event::COMPLETE, this, [clip] { clip->setVisible(false); });
        scheduleFirework(*clip);
    }
    // The plane flies from -214 to 1920 and the blimp the other way, from 1920 to -243, so each
    // starts and ends a full length or width off the sky.
    fly(body.child("plane"), -PLANE_LENGTH, SKY_WIDTH, PLANE_SECONDS);
    fly(_blimp, SKY_WIDTH, -BLIMP_LENGTH, BLIMP_SECONDS);
    _blimp.on(Event::ENTER_FRAME, this, &LobbyAmbience::bobBlimp);
}

void LobbyAmbience::playLobbySounds() {
    if (_isYielding) {
        return;
    }
    playMusicAt(MUSIC, MUSIC_VOLUME);
    playMusicAt(CROWD, CROWD_VOLUME);
    playCrowdSound();
    // A whistle may still be pending from an earlier call, and without the cancel two chains would
    // run side by side. playCrowdSound does the same for its own timer.
    _nextWhistle.cancel();
    _nextWhistle = delay(FIRST_WHISTLE_PAUSE.draw(), &LobbyAmbience::playWhistleSound);
}

void LobbyAmbience::yieldToGame() {
    _isYielding = true;
    stopLobbySounds();
}

void LobbyAmbience::resume() {
    _isYielding = false;
    playLobbySounds();
}

void LobbyAmbience::stopLobbySounds() {
    stopMusic(MUSIC);
    stopMusic(CROWD);
    for (int index = 0; index < CHEER_SOUNDS; ++index) {
        stopEffect(cheerSound(index));
    }
    stopEffect(WHISTLE);
    _nextCheer.cancel();
    _nextWhistle.cancel();
    // Each clip has at most one sound recorded, and the map is emptied here so that no stopped
    // sound stays in it.
    for (const auto& [clip, sound] : std::exchange(_fireworksSounds, {})) {
        sound->stop();
    }
}

void LobbyAmbience::scheduleFirework(MovieClip& clip) {
    delay(FIREWORK_PAUSE.draw(), [this, &clip] { playFirework(clip); });
}

void LobbyAmbience::playFirework(MovieClip& clip) {
    // The next one is scheduled before the check, so the chain of timers outlasts a game and
    // fireworks return after resume without being restarted.
    scheduleFirework(clip);
    if (_isYielding) {
        return;
    }
    clip.setVisible(true);
    clip.restart();
    // The index moves on before use, so the sounds play in the order 1, 2, 0, 1.
    _fireworkSoundIndex = (_fireworkSoundIndex + 1) % FIREWORK_SOUNDS;
    if (auto sound = playEffectAt("lobby_firework_" + std::to_string(_fireworkSoundIndex) + "_snd", FIREWORK_VOLUME)) {
        _fireworksSounds[&clip] = std::move(sound);
    }
}

void LobbyAmbience::playCrowdSound() {
    _nextCheer.cancel();
    _crowdSoundIndex = (_crowdSoundIndex + 1) % CHEER_SOUNDS;
    playEffectAt(cheerSound(_crowdSoundIndex), DISTANT_VOLUME);
    _nextCheer = delay(CHEER_PAUSE.draw(), &LobbyAmbience::playCrowdSound);
}

void LobbyAmbience::playWhistleSound() {
    playEffectAt(WHISTLE, DISTANT_VOLUME);
    _nextWhistle = delay(WHISTLE_PAUSE.draw(), &LobbyAmbience::playWhistleSound);
}

void LobbyAmbience::fly(DisplayObject& craft, float from, float to, double seconds) {
    craft.setX(from);
    // The end of one crossing puts the craft back at its start and begins the next, so the loop
    // has no end of its own.
    tween(craft, seconds).x(to).then([this, &craft, from, to, seconds] { fly(craft, from, to, seconds); });
}

void LobbyAmbience::bobBlimp() {
    _blimpAngle += BLIMP_BOB_STEP;
    // The cosine keeps the blimp within 2.5 units of its resting height. At 0.05 a frame, one full
    // swing takes about 126 frames.
    _blimp.setY(_blimpY + static_cast<float>(BLIMP_BOB_HEIGHT * std::cos(_blimpAngle)));
}

}  // namespace pellamor
