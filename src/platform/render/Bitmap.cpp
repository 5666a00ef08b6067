#include "platform/render/Bitmap.h"

#include "platform/AssetError.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

namespace pellamor {

namespace {

constexpr int CHANNELS = 4;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Lets go of what the decoder holds, however the decoding ends.
struct PngReader {
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }

    png_image image{.version = PNG_IMAGE_VERSION};
};

struct Dimensions {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::optional<Dimensions> pngDimensions(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return {};
    }
    return Dimensions{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

std::optional<Dimensions> jpegDimensions(std::string_view bytes) {
    std::size_t at = JPEG_SIGNATURE.size();
    while (at + 9 <= bytes.size() && bytes[at] == '\xff') {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) {
            return Dimensions{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (marker == 0xff) {
            ++at;
        } else if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
            break;  // these have no length, and no place before the frame
        } else {
            at += 2 + bigEndian(bytes, at + 2, 2);
        }
    }
    return {};
}

/// The header is checked first, so that a tiny file cannot make the decoder ask for gigabytes.
void checkSize(std::string_view asset, std::string_view bytes, std::optional<Dimensions> size) {
    if (!size || bytes.size() > INT_MAX) {
        throw AssetError(asset, "broken image");
    }
    if (std::max(size->width, size->height) > Bitmap::MAX_SIDE) {
        throw AssetError(asset, fmt::format("an image of {} by {} pixels is too large", size->width, size->height));
    }
}

void premultiply(Bitmap& bitmap, const void* straight, int pitch) {
    // SDL premultiplies only this format, which has its alpha where ours is; the order of the colours is no matter.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, straight, pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * CHANNELS);
}

/// Reads from the bytes alone, so that a chunk that claims more than the file holds ends in an error rather than in
/// reading on past the end for good.
Bitmap decodePng(std::string_view asset, std::string_view bytes) {
    checkSize(asset, bytes, pngDimensions(bytes));
    PngReader reader;
    png_image& image = reader.image;
    const auto broken = [&] { return AssetError(asset, fmt::format("broken image ({})", image.message)); };
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw broken();
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw broken();
    }
    premultiply(bitmap, bitmap.pixels.data(), bitmap.width * CHANNELS);
    return bitmap;
}

Bitmap decodeJpeg(std::string_view asset, std::string_view bytes) {
    checkSize(asset, bytes, jpegDimensions(bytes));
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw AssetError(asset, fmt::format("broken image ({})", SDL_GetError()));
    }
    Bitmap bitmap(surface->w, surface->h);
    premultiply(bitmap, surface->pixels, surface->pitch);
    return bitmap;
}

void unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += CHANNELS) {
        const int alpha = pixel[3];
        if (alpha != 0 && alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha - 1) / alpha));
            }
        }
    }
}

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > MAX_SIDE) {
        throw std::invalid_argument(fmt::format("A bitmap cannot be {} by {} pixels", width, height));
    }
    pixels.resize(offsetOf(*this, 0, height));
}

Bitmap Bitmap::decode(std::string_view asset, std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return decodePng(asset, bytes);
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        return decodeJpeg(asset, bytes);
    }
    throw AssetError(asset, "not a PNG or JPEG image");
}

std::string Bitmap::encodePng() const {
    std::vector<std::uint8_t> straight = pixels;
    unpremultiply(straight);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 8 * CHANNELS,
                                                             width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Room for pixels that do not compress at all, with the format's own bytes for each row and chunk.
    std::string file(pixels.size() + pixels.size() / 64 + static_cast<std::size_t>(height) * 2 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a PNG file: {}", SDL_GetError()));
    }
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range(fmt::format("No pixel ({}, {}) in a bitmap of {} by {}", x, y, width, height));
    }
    const std::uint8_t* at = &pixels[offsetOf(*this, x, y)];
    return std::uint32_t{at[3]} << 24 | at[0] << 16 | at[1] << 8 | at[2];
}

bool Bitmap::isOpaque() const {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += CHANNELS) {
        if (pixels[alpha] != 255) {
            return false;
        }
    }
    return true;
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    if (x >= width || y >= height) {
        return;
    }
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    const int bottom = std::min(y + source.height, height);
    for (int row = std::max(y, 0); row < bottom && left < right; ++row) {
        std::memmove(&pixels[offsetOf(*this, left, row)], &source.pixels[offsetOf(source, left - x, row - y)],
                     static_cast<std::size_t>(right - left) * CHANNELS);
    }
}

}  // namespace pellamor
