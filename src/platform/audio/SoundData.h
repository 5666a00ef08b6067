#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pellamor {

/// A sound that can be played; a cheap value, kept compressed and decoded as it plays.
/// A default-made one is "none" and tests false.
class SoundData {
public:
    SoundData() = default;

    /// From an Ogg Vorbis or WAV file. Both throw an `AssetError` that names the asset.
    static SoundData decode(std::string_view asset, std::string_view bytes);
    static SoundData fromFile(const std::filesystem::path& file);
    static SoundData silence(double seconds);

    /// In seconds.
    double duration() const { return _duration; }
    /// Null for silence.
    const std::shared_ptr<const std::string>& file() const { return _file; }

    explicit operator bool() const { return _exists; }

private:
    std::shared_ptr<const std::string> _file;
    double _duration = 0;
    bool _exists = false;
};

}  // namespace pellamor
