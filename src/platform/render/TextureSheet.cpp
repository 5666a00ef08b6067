/*
 * Keeps a sheet either as a bitmap that can be written to or as a file's bytes that are decoded on
 * demand. Writes gather in one changed box, which `takeChanges` hands over and empties.
 */
#include "platform/render/TextureSheet.h"

#include <stdexcept>

namespace pellamor {

namespace {

Rect areaOf(const Bitmap& bitmap, int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
            static_cast<float>(bitmap.height)};
}

}  // namespace

// The size is read from `_pixels`, as the argument has been moved from by then; this relies on
// `_pixels` being declared before the two sizes.
TextureSheet::TextureSheet(Bitmap bitmap, bool mipmaps)
    : _pixels(std::move(bitmap)), _width(_pixels.width), _height(_pixels.height), _mipmaps(mipmaps) {}

TextureSheet::TextureSheet(Origin origin, std::string_view asset, std::string file, bool mipmaps)
    : _origin(origin), _asset(asset), _file(std::move(file)), _mipmaps(mipmaps) {
    if (origin == Origin::CompressedFile) {
        const CompressedImage::Level full = compressed().levels.front();
        _width = full.width;
        _height = full.height;
    } else {
        // This first call decodes the image, so a broken file fails during construction.
        _width = pixels().width;
        _height = pixels().height;
    }
}

const Bitmap& TextureSheet::pixels() {
    if (_origin == Origin::ImageFile && _pixels.pixels.empty()) {
        _pixels = Bitmap::decode(_asset, _file);
    }
    return _pixels;
}

void TextureSheet::dropPixels() {
    if (_origin == Origin::ImageFile) {
        _pixels = Bitmap();
    }
}

void TextureSheet::write(const Bitmap& bitmap, int x, int y) {
    if (_origin != Origin::Bitmap) {
        throw std::logic_error("A texture made from a file cannot be written to");
    }
    // Clipped to the sheet, so that the changed box stays within it.
    const Rect written = areaOf(bitmap, x, y).intersected(areaOf(_pixels, 0, 0));
    if (!written.isEmpty()) {
        _pixels.paste(bitmap, x, y);
        _changed = hasChanges() ? _changed.united(written) : written;
    }
}

}  // namespace pellamor
