/*
 * Lets libsndfile read a sound from a string in memory, through callbacks that move `_offset` over
 * the shared bytes. The constructor opens it and has the format put into `_info`. `seek` and
 * `read` then work on `_handle`, so they are for a decoder that `isOpen()`.
 */
#include "platform/audio/Decoder.h"

#include <algorithm>
#include <cstring>

namespace pellamor {

Decoder::Decoder(std::shared_ptr<const std::string> file) : _file(std::move(file)) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(*static_cast<Decoder*>(self)->_file); };
    memory.tell = [](void* self) { return static_cast<Decoder*>(self)->_offset; };
    memory.seek = [](sf_count_t offset, int whence, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const sf_count_t size = std::ssize(*decoder._file);
        const sf_count_t from = whence == SEEK_CUR ? decoder._offset : whence == SEEK_END ? size : 0;
        // The result stays within 0 and the size: with 100 bytes, going 20 on from offset 90 gives
        // 100.
        return decoder._offset = from + std::clamp(offset, -from, size - from);
    };
    memory.read = [](void* out, sf_count_t count, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        count = std::clamp<sf_count_t>(count, 0, std::ssize(*decoder._file) - decoder._offset);
        std::memcpy(out, decoder._file->data() + decoder._offset, static_cast<std::size_t>(count));
        decoder._offset += count;
        return count;
    };
    // libsndfile keeps `this` for its callbacks, so the object must stay at one address.
    _handle = sf_open_virtual(&memory, SFM_READ, &_info, this);
}

Decoder::~Decoder() {
    if (_handle) {
        sf_close(_handle);
    }
}

void Decoder::seek(double seconds) {
    sf_seek(_handle, static_cast<sf_count_t>(seconds * _info.samplerate), SEEK_SET);
}

std::span<float> Decoder::read(std::span<float> buffer) {
    // Counted in frames: 2048 floats hold 1024 stereo frames.
    const sf_count_t frames = sf_readf_float(_handle, buffer.data(), std::ssize(buffer) / _info.channels);
    return buffer.first(static_cast<std::size_t>(std::max<sf_count_t>(frames, 0) * _info.channels));
}

}  // namespace pellamor
