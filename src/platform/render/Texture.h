#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace pellamor {

struct Bitmap;
class TextureSheet;

enum class Smoothing { None, Bilinear, Trilinear };

struct TextureOptions {
    float density = 1;  ///< pixels to a stage unit
    bool mipmaps = false;
};

/// A picture that can be drawn: a whole sheet of pixels or a region of one. It is a cheap value; the pixels stay for
/// as long as any copy does. They reach the GPU when first drawn, and again after a lost context, so making a texture
/// needs no window. A default-made texture is "none" and tests false.
class Texture {
public:
    Texture() = default;

    static Texture fromBitmap(Bitmap bitmap, TextureOptions options = {});
    /// From a PNG or JPEG file, decoded now. Throws an `AssetError` that names the asset.
    static Texture fromImage(std::string_view asset, std::string bytes, TextureOptions options = {});
    /// From a KTX file holding ETC2, its colours premultiplied. Throws an `AssetError` that names the asset.
    static Texture fromCompressed(std::string_view asset, std::string bytes, TextureOptions options = {});
    /// Transparent and of any size, at no cost in memory or drawing.
    static Texture empty(float width, float height);
    /// A transparent sheet of that many pixels, to be filled piece by piece with `write`.
    static Texture blank(int width, int height, TextureOptions options = {});

    /// Replaces pixels of the sheet, for every texture that shares it; (x, y) is in pixels from our own corner.
    /// Throws for a sheet that was made from a file.
    void write(const Bitmap& bitmap, int x, int y) const;

    /// A part of this texture, in its own units.
    Texture region(const Rect& part) const;
    /// The same pixels, shown at `content` within a picture of the given size.
    Texture framed(const Rect& content, Size size) const;

    /// In stage units, with the margins that an atlas trimmed away.
    float width() const { return _size.width; }
    float height() const { return _size.height; }
    Size size() const { return _size; }

    /// Null when there is nothing to draw.
    TextureSheet* sheet() const { return _sheet.get(); }
    /// Our pixels on the sheet.
    const Rect& source() const { return _source; }
    /// Where those pixels lie within `size()`.
    const Rect& content() const { return _content; }

    explicit operator bool() const { return _exists; }
    bool operator==(const Texture&) const = default;

private:
    Texture(std::shared_ptr<TextureSheet> sheet, float density);

    std::shared_ptr<TextureSheet> _sheet;
    Rect _source;
    Rect _content;
    Size _size;
    bool _exists = false;
};

}  // namespace pellamor
