/*
 * Encodes bitmaps as PNG or JPEG and decodes PNG, all in memory. The PNG side uses libpng's
 * simplified interface, whose results go through check() to become exceptions. A Pixel has the
 * byte order of PNG_FORMAT_RGBA, so pixel buffers are handed over without conversion.
 */
#include "pack/picture/Codecs.h"

#include <png.h>

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace pellamor::pack {

namespace {

// Above 90 the encoder keeps the colours at full resolution.
constexpr int JPEG_QUALITY = 92;

// The image comes by reference, so the message read here is the one that the failed call left in
// it.
void check(int succeeded, const png_image& image) {
    if (succeeded == 0) {
        throw std::runtime_error(std::string("PNG: ") + image.message);
    }
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound, so one write is enough. The write sets `size` to the length really
    // used, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    check(png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr), image);
    return bytes.substr(0, size);
}

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
    // Must stand between the two calls: the first fills in the file's own format, the second
    // converts to the one set here.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image);
    return bitmap;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    std::string bytes;
    // The encoder delivers its output in pieces. The lambda captures nothing, so that it can be a
    // C callback, and gets the string through `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(),
                           JPEG_QUALITY);
    return bytes;
}

}  // namespace pellamor::pack
