/*
 * Checks a sound before accepting it and works out its length. `fromFile` reads the bytes and
 * hands them to `decode`, which opens them once for their format and keeps the compressed copy for
 * playing. Silence has a length but no file.
 */
#include "platform/audio/SoundData.h"

#include "platform/AssetError.h"
#include "platform/audio/Decoder.h"
#include "platform/storage/Files.h"

namespace pellamor {

namespace {

constexpr std::size_t MAX_BYTES = 32 << 20;
constexpr double MAX_SECONDS = 15 * 60;
constexpr int MIN_RATE = 4000;
constexpr int MAX_RATE = 192'000;

}  // namespace

SoundData SoundData::decode(std::string_view asset, std::string_view bytes) {
    // Size and signature come first, before the bytes are copied or a decoder sees them.
    if (bytes.size() > MAX_BYTES || !(bytes.starts_with("OggS") || bytes.starts_with("RIFF"))) {
        throw AssetError(asset, "not an Ogg or WAV sound of a reasonable size");
    }
    auto file = std::make_shared<const std::string>(bytes);
    const Decoder decoder(file);
    const SF_INFO& info = decoder.info();
    // Also keeps the division below from a rate of 0.
    if (!decoder.isOpen() || info.channels < 1 || info.channels > 2 || info.samplerate < MIN_RATE ||
        info.samplerate > MAX_RATE) {
        throw AssetError(asset, "the sound is broken, or neither mono nor stereo");
    }
    // 441,000 frames at 44,100 a second make 10 seconds.
    SoundData sound = silence(static_cast<double>(info.frames) / info.samplerate);
    if (sound._duration <= 0 || sound._duration > MAX_SECONDS) {
        throw AssetError(asset, "the sound is empty, cut short or too long");
    }
    sound._file = std::move(file);
    return sound;
}

SoundData SoundData::fromFile(const std::filesystem::path& file) {
    const auto bytes = readFile(file, MAX_BYTES);
    if (!bytes) {
        throw AssetError(file.string(), "the sound cannot be read");
    }
    return decode(file.string(), *bytes);
}

SoundData SoundData::silence(double seconds) {
    SoundData sound;
    sound._duration = seconds;
    sound._exists = true;
    return sound;
}

}  // namespace pellamor
