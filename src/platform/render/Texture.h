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
    /// From a KTX file holding ETC2. Throws an `AssetError` that names the asset.
    static Texture fromCompressed(std::string_view asset, std::string bytes, TextureOptions options = {});
    /// Transparent and of any size, at no cost in memory or drawing.
    static Texture empty(float width, float height);

    /// A part of this texture, in its own units.
    Texture region(const Rect& part) const;

    /// In stage units, with the margins that an atlas trimmed away.
    float width() const { return _size.width; }
    float height() const { return _size.height; }
    Size size() const { return _size; }

    explicit operator bool() const { return _exists; }
    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<TextureSheet> _sheet;  // null when there is nothing to draw
    Rect _source;                          // on the sheet, in pixels
    Rect _content;                         // where those pixels lie within `_size`
    Size _size;
    bool _exists = false;
};

}  // namespace pellamor
