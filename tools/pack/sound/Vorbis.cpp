/*
 * Encodes and decodes Ogg Vorbis in memory, by giving libsndfile callbacks that work on a string
 * in place of a file. Encoding hands over the audio in blocks, closes the stream so that its last
 * pages are written, and only then gives each page a fixed serial number and a new checksum.
 * Decoding reads through a view with a position of its own.
 */
#include "pack/sound/Vorbis.h"

#include "pack/support/Handle.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string_view>

namespace pellamor::pack {

namespace {

// On libsndfile's scale from 0 to 1, where more means better sound and larger files.
constexpr double QUALITY = 0.4;
/// The encoder keeps what it is handed on the stack.
constexpr size_t FRAMES_PER_WRITE = 4096;

// Offsets in the header of an Ogg page.
constexpr size_t SERIAL = 14;
constexpr size_t CHECKSUM = 22;
constexpr size_t SEGMENT_COUNT = 26;
constexpr uint32_t CHECKSUM_POLYNOMIAL = 0x04c11db7;

// Writes the lowest byte first, as Ogg does: 1 becomes the bytes 1, 0, 0, 0.
void setWord(std::span<char> page, size_t offset, uint32_t word) {
    for (size_t index = 0; index < sizeof word; ++index) {
        page[offset + index] = static_cast<char>(word >> (8 * index));
    }
}

uint32_t checksumOf(std::span<const char> page) {
    uint32_t sum = 0;
    for (const char byte : page) {
        // The cast through an unsigned byte keeps a negative char from spreading its sign over the
        // sum.
        sum ^= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // The bit that is shifted out decides whether the polynomial is mixed in. For the
            // single byte 1, seven shifts only move the bit to the top, and the eighth leaves
            // 0x04c11db7.
            sum = sum << 1 ^ (sum >> 31) * CHECKSUM_POLYNOMIAL;
        }
    }
    return sum;
}

/// libsndfile draws the stream's serial number from the clock.
void fixSerialNumber(std::span<char> stream) {
    // Expects whole pages back to back, since the sizes are taken from the pages themselves.
    while (!stream.empty()) {
        // The table after the fixed header holds the length of each segment. With two segments of
        // 255 and 10 bytes, the page takes 27 + 2 + 265 = 294 bytes.
        const auto segments = stream.subspan(SEGMENT_COUNT + 1, static_cast<uint8_t>(stream[SEGMENT_COUNT]));
        size_t size = SEGMENT_COUNT + 1 + segments.size();
        for (const char segment : segments) {
            size += static_cast<uint8_t>(segment);
        }
        const auto page = stream.first(size);
        setWord(page, SERIAL, 1);
        // The checksum covers the whole page with its own field at zero, and so the new serial
        // number too. Any other order gives a sum that decoders reject.
        setWord(page, CHECKSUM, 0);
        setWord(page, CHECKSUM, checksumOf(page));
        stream = stream.subspan(size);
    }
}

}  // namespace

std::string encodeVorbis(const Audio& audio) {
    // An Ogg stream is written front to back, so its position is always its length.
    const auto length = [](void* bytes) -> sf_count_t { return std::ssize(*static_cast<std::string*>(bytes)); };
    SF_VIRTUAL_IO output{.get_filelen = length,
                         .seek = [](sf_count_t, int, void* bytes) -> sf_count_t {
                             return std::ssize(*static_cast<std::string*>(bytes));
                         },
                         .write =
                             [](const void* data, sf_count_t count, void* bytes) {
                                 static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), count);
                                 return count;
                             },
                         .tell = length};
    // Declared before the file, because closing the file still appends here, even when an
    // exception unwinds.
    std::string bytes;
    SF_INFO format{.samplerate = SAMPLE_RATE, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    Handle<SNDFILE, sf_close> file(sf_open_virtual(&output, SFM_WRITE, &format, &bytes));
    if (!file) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    double quality = QUALITY;
    // Has to come before the first write, when the encoder is set up.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t done = 0; done < audio.size(); done += FRAMES_PER_WRITE) {
        const auto count = static_cast<sf_count_t>(std::min(FRAMES_PER_WRITE, audio.size() - done));
        // Passes frames as interleaved floats, so left and right must lie next to each other
        // without padding.
        if (sf_writef_float(file.get(), &audio[done].left, count) != count) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
    // Closing flushes the encoder's remaining pages; the serial numbers can be fixed only once
    // they are all there.
    file.reset();
    fixSerialNumber(bytes);
    return bytes;
}

Audio decodeVorbis(std::string_view bytes) {
    struct Reading {
        std::string_view bytes;
        sf_count_t position = 0;
    } reading{bytes};
    SF_VIRTUAL_IO input{
        .get_filelen = [](void* data) -> sf_count_t { return std::ssize(static_cast<Reading*>(data)->bytes); },
        .seek =
            [](sf_count_t offset, int whence, void* data) {
                auto& state = *static_cast<Reading*>(data);
                const sf_count_t base = whence == SEEK_SET   ? 0
                                        : whence == SEEK_CUR ? state.position
                                                             : std::ssize(state.bytes);
                // Staying within the bytes keeps the remaining count in the read callback from
                // going negative.
                state.position = std::clamp<sf_count_t>(base + offset, 0, std::ssize(state.bytes));
                return state.position;
            },
        .read =
            [](void* data, sf_count_t count, void* from) {
                auto& state = *static_cast<Reading*>(from);
                count = std::min(count, std::ssize(state.bytes) - state.position);
                std::copy_n(state.bytes.data() + state.position, count, static_cast<char*>(data));
                state.position += count;
                return count;
            },
        .tell = [](void* data) { return static_cast<Reading*>(data)->position; }};
    SF_INFO format{};
    Handle<SNDFILE, sf_close> file(sf_open_virtual(&input, SFM_READ, &format, &reading));
    if (!file || format.channels != 2) {
        throw std::runtime_error("not a stereo Ogg Vorbis stream");
    }
    // The spare frame gives the read an address even if the stream has no frames. The resize then
    // keeps just the frames that were read.
    Audio audio(static_cast<size_t>(format.frames) + 1);
    audio.resize(static_cast<size_t>(sf_readf_float(file.get(), &audio[0].left, format.frames)));
    return audio;
}

}  // namespace pellamor::pack
