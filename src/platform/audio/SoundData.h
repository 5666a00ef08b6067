#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pellamor {

/// A sound that can be played; a cheap value. A default-made one is "none" and tests false.
class SoundData {
public:
    struct Samples;

    SoundData() = default;

    /// From an Ogg Vorbis or WAV file. Both throw an `AssetError` that names the asset.
    static SoundData decode(std::string_view asset, std::string_view bytes);
    static SoundData fromFile(const std::filesystem::path& file);
    static SoundData silence(double seconds);

    /// In seconds.
    double duration() const;
    const std::shared_ptr<const Samples>& samples() const { return _samples; }

    explicit operator bool() const { return _samples != nullptr; }

private:
    explicit SoundData(std::shared_ptr<const Samples> samples) : _samples(std::move(samples)) {}

    std::shared_ptr<const Samples> _samples;
};

}  // namespace pellamor
