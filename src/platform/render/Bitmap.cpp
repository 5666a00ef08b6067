#include "platform/render/Bitmap.h"

#include "platform/AssetError.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace pellamor {

namespace {

constexpr int CHANNELS = 4;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
/// Each scan of a progressive JPEG costs a pass over the whole image, however few bytes it takes. Encoders write
/// one to a dozen; a thousand tiny ones would keep the decoder busy for seconds.
constexpr int MAX_JPEG_SCANS = 100;
constexpr std::string_view JPEG_START_OF_SCAN = "\xff\xda";
/// A chunk's length, type and checksum.
constexpr std::size_t PNG_CHUNK_FRAME = 12;
/// The most that a text, a colour profile or any other chunk but image data may take in memory once inflated: what
/// libpng's usual build allows, stated here so that a device whose build allows more reads the same files.
constexpr png_alloc_size_t PNG_CHUNK_MEMORY = 8'000'000;
/// And the most chunks of text and the like that it keeps, likewise.
constexpr png_uint_32 PNG_CHUNKS_KEPT = 1000;
/// How much of the file the decoder takes at a time; the image data after the last row inflates at most this far.
constexpr std::size_t PNG_FEED_BYTES = 16 * 1024;
constexpr std::size_t PNG_MESSAGE_ROOM = 128;
constexpr int ADAM7_PASSES = 7;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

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

/// Every chunk up to the end has to fit in the bytes that are left, so that a length that lies cannot make the decoder
/// ask for gigabytes nor read on past the end.
void checkChunks(std::string_view asset, std::string_view bytes) {
    std::size_t at = PNG_SIGNATURE.size();
    while (true) {
        const std::size_t left = bytes.size() - at;
        if (left < PNG_CHUNK_FRAME) {
            throw AssetError(asset, "broken image (cut short)");
        }
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > left - PNG_CHUNK_FRAME) {
            throw AssetError(asset, fmt::format("broken image (a chunk claims {} bytes where {} are left)", length,
                                                left - PNG_CHUNK_FRAME));
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        at += PNG_CHUNK_FRAME + length;
        if (type == "IEND") {
            return;
        }
    }
}

/// The decoder's state, filled in by its callbacks as the file is fed to it.
struct PngDecoding {
    Bitmap bitmap;
    std::vector<png_bytep> rows;
    std::size_t rowsExpected = 0;
    std::size_t rowsDone = 0;
    char message[PNG_MESSAGE_ROOM] = "";
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_error_ptr(png));
    std::snprintf(decoding.message, sizeof decoding.message, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

/// Rows that the image holds, counting each pass of an interlaced one.
std::size_t rowsOf(png_uint_32 width, png_uint_32 height, bool interlaced) {
    if (!interlaced) {
        return height;
    }
    std::size_t rows = 0;
    for (int pass = 0; pass < ADAM7_PASSES; ++pass) {
        if (PNG_PASS_COLS(width, pass) != 0) {
            rows += PNG_PASS_ROWS(height, pass);
        }
    }
    return rows;
}

void onPngHeader(png_structp png, png_infop info) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_progressive_ptr(png));
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Whatever the file holds becomes eight bits of red, green, blue and alpha.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const bool interlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * CHANNELS) {
        png_error(png, "unexpected pixel format");
    }
    // Nothing may be thrown through the decoder; its own error jumps out once we are back in plain code.
    bool made = true;
    try {
        decoding.bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
        for (png_uint_32 row = 0; row < height; ++row) {
            decoding.rows.push_back(&decoding.bitmap.pixels[static_cast<std::size_t>(row) * width * CHANNELS]);
        }
    } catch (const std::exception&) {
        made = false;
    }
    if (!made) {
        png_error(png, "no room for the pixels");
    }
    decoding.rowsExpected = rowsOf(width, height, interlaced);
}

void onPngRow(png_structp png, png_bytep row, png_uint_32 number, int) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_progressive_ptr(png));
    if (row != nullptr && number < decoding.rows.size()) {
        png_progressive_combine_row(png, decoding.rows[number], row);
        ++decoding.rowsDone;
    }
}

/// Feeds the file to the decoder a piece at a time and stops after the image's last row: image data that inflates
/// on beyond it costs no more than a piece. Holds nothing that needs destroying, as an error jumps out of it.
bool feedPng(png_structp png, png_infop info, PngDecoding& decoding, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_progressive_read_fn(png, &decoding, onPngHeader, onPngRow, nullptr);
    const auto finished = [&] { return decoding.rowsExpected != 0 && decoding.rowsDone >= decoding.rowsExpected; };
    for (std::size_t at = 0; at < bytes.size() && !finished(); at += PNG_FEED_BYTES) {
        const std::size_t length = std::min(PNG_FEED_BYTES, bytes.size() - at);
        // libpng reads but does not change what it is given.
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data() + at)), length);
    }
    return true;
}

Bitmap decodePng(std::string_view asset, std::string_view bytes) {
    checkSize(asset, bytes, pngDimensions(bytes));
    checkChunks(asset, bytes);
    PngDecoding decoding;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, onPngError, onPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::bad_alloc();
    }
    png_set_user_limits(png, Bitmap::MAX_SIDE, Bitmap::MAX_SIDE);
    png_set_chunk_malloc_max(png, PNG_CHUNK_MEMORY);
    png_set_chunk_cache_max(png, PNG_CHUNKS_KEPT);
    const bool read = feedPng(png, info, decoding, bytes);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        throw AssetError(asset, fmt::format("broken image ({})", decoding.message));
    }
    if (decoding.rowsExpected == 0 || decoding.rowsDone < decoding.rowsExpected) {
        throw AssetError(asset, "broken image (its image data ends early)");
    }
    Bitmap& bitmap = decoding.bitmap;
    premultiply(bitmap, bitmap.pixels.data(), bitmap.width * CHANNELS);
    return std::move(bitmap);
}

/// Counts the markers that begin a scan; in the compressed data a marker's byte cannot occur by chance.
int jpegScans(std::string_view bytes) {
    int scans = 0;
    for (std::size_t at = bytes.find(JPEG_START_OF_SCAN); at != std::string_view::npos && scans <= MAX_JPEG_SCANS;
         at = bytes.find(JPEG_START_OF_SCAN, at + JPEG_START_OF_SCAN.size())) {
        ++scans;
    }
    return scans;
}

Bitmap decodeJpeg(std::string_view asset, std::string_view bytes) {
    checkSize(asset, bytes, jpegDimensions(bytes));
    if (jpegScans(bytes) > MAX_JPEG_SCANS) {
        throw AssetError(asset, fmt::format("broken image (more than {} scans)", MAX_JPEG_SCANS));
    }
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
