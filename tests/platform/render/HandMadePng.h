#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellamor::png {

/// Written by hand, to say what no encoder would: a length that lies, image data that goes on.
inline std::string chunk(std::string_view type, std::string_view data, std::uint32_t claimedLength) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::string typed = std::string(type).append(data);
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(claimedLength) + typed + bigEndian(static_cast<std::uint32_t>(sum));
}

inline std::string chunk(std::string_view type, std::string_view data) {
    return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

/// The image data in chunks of at most `piece` bytes, as encoders write it.
inline std::string imageData(std::string_view data, std::size_t piece = SIZE_MAX) {
    std::string chunks;
    for (std::size_t at = 0; at < data.size(); at += piece) {
        chunks += chunk("IDAT", data.substr(at, piece));
    }
    return chunks;
}

/// Eight-bit RGBA, interlaced or not, with the chunks given between its header and its end.
inline std::string file(std::uint32_t width, std::uint32_t height, std::string_view chunks, bool interlaced = false) {
    std::string header;
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header += static_cast<char>(side >> shift);
        }
    }
    header.append("\x08\x06\0\0", 4).append(1, interlaced ? '\1' : '\0');
    return std::string("\x89PNG\r\n\x1a\n").append(chunk("IHDR", header)).append(chunks).append(chunk("IEND", ""));
}

/// The rows of pixels from `color` (as 0xRRGGBBAA) in the order in which the file holds them, each with its filter
/// byte, deflated: top to bottom, or the seven passes of an interlaced image, which leave out those that are empty.
template <class Color>
std::string deflatedRows(std::uint32_t width, std::uint32_t height, bool interlaced, Color color) {
    struct Pass {
        std::uint32_t x, y, stepX, stepY;
    };
    const std::vector<Pass> passes = interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : passes) {
        for (std::uint32_t y = pass.y; y < height && pass.x < width; y += pass.stepY) {
            rows += '\0';
            for (std::uint32_t x = pass.x; x < width; x += pass.stepX) {
                const std::uint32_t rgba = color(x, y);
                for (int shift = 24; shift >= 0; shift -= 8) {
                    rows += static_cast<char>(rgba >> shift);
                }
            }
        }
    }
    std::string deflated(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = deflated.size();
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    return deflated.substr(0, size);
}

/// Grey rows (filter byte and pixels), deflated, then in the same stream `mebibytes` of zeros that no row needs, and
/// no end: a reader that inflates on past the last row has all that work to do.
inline std::string dataGoingOnPastTheLastRow(std::uint32_t width, std::uint32_t height, int mebibytes) {
    std::string rows;
    for (std::uint32_t row = 0; row < height; ++row) {
        rows.append(1, '\0').append(width * 4, '\x80');
    }
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string out(1 << 20, '\0');
    const auto deflated = [&](const std::string& in) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        // A full flush forgets what came before, so that the block of zeros can be repeated as it is.
        deflate(&stream, Z_FULL_FLUSH);
        return out.substr(0, out.size() - stream.avail_out);
    };
    std::string data = deflated(rows);
    const std::string zeros = deflated(std::string(1 << 20, '\0'));
    deflateEnd(&stream);
    for (int block = 0; block < mebibytes; ++block) {
        data += zeros;
    }
    return data;
}

}  // namespace pellamor::png
