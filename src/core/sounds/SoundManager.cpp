/*
 * Keeps registered sounds in a map of categories and, beside it, a list of the sounds started
 * through `playSound`. The three ways to register share `registerSounds` and differ only in the
 * loader they pass; a sound must be registered before it can be played by id. The completion event
 * and `stopSound` take a sound off the list, and pausing and resuming go through that list alone.
 * The list holds its own references, so a sound whose id was disposed or registered anew can still
 * be paused, resumed and ended.
 */
#include "core/sounds/SoundManager.h"

#include "platform/AssetError.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/storage/Package.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr Logger LOG{"SoundManager"};

}  // namespace

SoundManager& SoundManager::instance() {
    return service<SoundManager>();
}

void SoundManager::setSounds(const Package& library, const SoundBlock& sounds) {
    registerSounds(sounds, [&](Sound& sound, const std::string&, const SoundBlock::Asset& asset, float volume) {
        sound.setSound(SoundData::decode(asset.id, library.read(asset.id)), volume, asset.loop);
    });
}

void SoundManager::loadSounds(const std::string& pathToGame, const SoundBlock& sounds) {
    registerSounds(sounds, [&](Sound& sound, const std::string&, const SoundBlock::Asset& asset, float volume) {
        sound.loadSound(pathToGame + asset.file, volume);
    });
}

void SoundManager::setSoundsFromObject(const SoundObject& object, const SoundBlock& sounds) {
    registerSounds(sounds,
                   [&](Sound& sound, const std::string& category, const SoundBlock::Asset& asset, float volume) {
                       // Checked first, because `at` would throw a `std::out_of_range` that does
                       // not name the sound.
                       if (!object.contains(category) || !object.at(category).contains(asset.id)) {
                           throw AssetError(asset.id, "there is no such sound");
                       }
                       sound.setSound(object.at(category).at(asset.id), volume, asset.loop);
                   });
}

void SoundManager::registerSounds(const SoundBlock& sounds, const Loader& load) {
    for (const SoundBlock::Category& block : sounds.categories) {
        // `try_emplace` leaves a category that already exists as it is, so blocks from several
        // libraries can add to the same one.
        Category& category = _categories.try_emplace(block.name, Category{block.volume}).first->second;
        for (const SoundBlock::Asset& asset : block.assets) {
            auto sound = make<Sound>();
            // The stored category's volume counts, not this block's: with 0.5 stored, an asset of
            // 0.8 gets 0.4 even when this block says 1. Loading comes before the insertion, so
            // when it throws, the id keeps the sound it had, while the assets before it stay
            // registered.
            load(*sound, block.name, asset, category.volume * asset.volume);
            category.sounds.insert_or_assign(asset.id, std::move(sound));
        }
    }
}

// Unknown categories and ids are passed over. The sweep at the end covers the whole playing list,
// not just this block's sounds, and spares those that have a channel or are paused.
void SoundManager::disposeSounds(const SoundBlock& sounds) {
    for (const SoundBlock::Category& block : sounds.categories) {
        if (const auto category = _categories.find(block.name); category != _categories.end()) {
            for (const SoundBlock::Asset& asset : block.assets) {
                category->second.sounds.erase(asset.id);
            }
        }
    }
    // A sound that was muted, or stopped by its keeper, never reports its end, and would hold its samples for good.
    std::erase_if(_playing, [](const Ref<Sound>& sound) { return sound->channelCount() == 0 && !sound->isPaused(); });
}

Ref<Sound> SoundManager::playSound(std::string_view id, std::string_view category, bool startOver, int loops) {
    // An unknown category is refused as quietly as a muted one; only an unknown id within a known
    // category is logged.
    if (!_categories.contains(category) || isMuted(category)) {
        return nullptr;
    }
    Ref<Sound> sound = findSound(id, category);
    if (!sound) {
        LOG.warn("Sound {0} does not exists", id);
        return nullptr;
    }
    sound->play(startOver, loops);
    sound->on(Event::COMPLETE, this, &SoundManager::onSoundComplete);
    // A sound played again while still listed is not added twice, so pausing and resuming reach it
    // once.
    if (std::ranges::find(_playing, sound) == _playing.end()) {
        _playing.push_back(sound);
    }
    return sound;
}

void SoundManager::stopSound(std::string_view id, std::string_view category) {
    if (const Ref<Sound> sound = findSound(id, category)) {
        // The listener comes off before the stop, so nothing that stopping dispatches can lead
        // back to `onSoundComplete`.
        forgetPlaying(*sound);
        sound->stop();
    }
}

void SoundManager::stopAll() {
    // The list is emptied before the first stop: a completion that arrives during the loop then
    // erases from the new, empty list and not from the one being walked.
    for (const Ref<Sound>& sound : std::exchange(_playing, {})) {
        sound->stop();
    }
    Audio::instance().stopAll();
}

void SoundManager::pauseGame() {
    std::ranges::for_each(_playing, &Sound::pause);
}

void SoundManager::unPauseGame() {
    std::ranges::for_each(_playing, &Sound::resume);
}

// The volume is passed on as given, without the category's: 0.5 in a category of 0.8 stays 0.5,
// where registering would have made it 0.4.
void SoundManager::setVolume(std::string_view id, std::string_view category, float volume) {
    if (const Ref<Sound> sound = findSound(id, category); sound && !isMuted(category)) {
        sound->setVolume(volume);
    }
}

void SoundManager::muteCategory(std::string_view category, bool mute) {
    if (const auto found = _categories.find(category); mute && found != _categories.end()) {
        for (const auto& [id, sound] : found->second.sounds) {
            sound->stop();
        }
    }
    if (category != CHANNEL_MUSIC) {
        _soundMuted = mute;
        return;
    }
    // The flag changes before the dispatch, so a listener that answers with `playSound` is no
    // longer refused.
    _musicMuted = mute;
    if (!mute) {
        dispatch(MUSIC);
    }
}

Ref<Sound> SoundManager::findSound(std::string_view id, std::string_view category) const {
    const auto found = _categories.find(category);
    if (found == _categories.end()) {
        return nullptr;
    }
    const auto sound = found->second.sounds.find(id);
    return sound == found->second.sounds.end() ? nullptr : sound->second;
}

bool SoundManager::isMuted(std::string_view category) const {
    return (category == CHANNEL_MUSIC && _musicMuted) || (category == CHANNEL_SOUND && _soundMuted);
}

void SoundManager::onSoundComplete(const Event& event) {
    forgetPlaying(*event.targetAs<Sound>());
}

void SoundManager::forgetPlaying(Sound& sound) {
    // The list may hold the last reference, once the id is disposed, so the listener must come off
    // before the erase.
    sound.off(Event::COMPLETE, this, &SoundManager::onSoundComplete);
    std::erase_if(_playing, [&](const Ref<Sound>& playing) { return playing.get() == &sound; });
}

Ref<Sound> playEffect(std::string_view id) {
    return SoundManager::instance().playSound(id, SoundManager::CHANNEL_SOUND);
}

Ref<Sound> loopEffect(std::string_view id) {
    return SoundManager::instance().playSound(id, SoundManager::CHANNEL_SOUND, true, SoundManager::FOREVER);
}

Ref<Sound> playMusic(std::string_view id) {
    return SoundManager::instance().playSound(id, SoundManager::CHANNEL_MUSIC, true, SoundManager::FOREVER);
}

void stopEffect(std::string_view id) {
    SoundManager::instance().stopSound(id, SoundManager::CHANNEL_SOUND);
}

void stopMusic(std::string_view id) {
    SoundManager::instance().stopSound(id, SoundManager::CHANNEL_MUSIC);
}

double soundSeconds(const Ref<Sound>& sound) {
    // A duration of 3000 gives 3 seconds. Null is what `playSound` returns for a muted category,
    // so animations keep a length without sound.
    return sound ? sound->duration() / 1000 : 1;
}

}  // namespace pellamor
