#pragma once

#include <sndfile.h>

#include <memory>
#include <span>
#include <string>

namespace pellamor {

/// Reads the samples of a sound file that lies in memory.
class Decoder {
public:
    explicit Decoder(std::shared_ptr<const std::string> file);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    bool isOpen() const { return _handle != nullptr; }
    const SF_INFO& info() const { return _info; }

    void seek(double seconds);
    /// Fills the buffer with interleaved samples and answers the filled part, which is empty at the end.
    std::span<float> read(std::span<float> buffer);

private:
    std::shared_ptr<const std::string> _file;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    SNDFILE* _handle;
};

}  // namespace pellamor
