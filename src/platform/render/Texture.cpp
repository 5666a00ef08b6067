/*
 * Builds textures from a shared sheet and three measures: the source in sheet pixels, and the
 * content and whole size in stage units. Cutting and framing make new values over the same sheet
 * without copying pixels, and the ratio of source to content carries the density from then on.
 */
#include "platform/render/Texture.h"

#include "platform/render/TextureSheet.h"

#include <stdexcept>

namespace pellamor {

Texture::Texture(std::shared_ptr<TextureSheet> sheet, float density)
    : _source{0, 0, static_cast<float>(sheet->width()), static_cast<float>(sheet->height())}, _exists(true) {
    // Negated so that NaN is refused too. At density 2, a sheet of 100 by 50 pixels measures 50 by
    // 25 units.
    if (!(density > 0)) {
        throw std::invalid_argument("A texture's density must be above 0");
    }
    _size = {_source.width / density, _source.height / density};
    _content = {0, 0, _size.width, _size.height};
    if (!_source.isEmpty()) {
        _sheet = std::move(sheet);
    }
}

Texture Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    return {std::make_shared<TextureSheet>(std::move(bitmap), options.mipmaps), options.density};
}

Texture Texture::fromImage(std::string_view asset, std::string bytes, TextureOptions options) {
    return {std::make_shared<TextureSheet>(TextureSheet::Origin::ImageFile, asset, std::move(bytes), options.mipmaps),
            options.density};
}

Texture Texture::fromCompressed(std::string_view asset, std::string bytes, TextureOptions options) {
    return {
        std::make_shared<TextureSheet>(TextureSheet::Origin::CompressedFile, asset, std::move(bytes), options.mipmaps),
        options.density};
}

Texture Texture::empty(float width, float height) {
    Texture texture;
    texture._size = {width, height};
    texture._exists = true;
    return texture;
}

Texture Texture::blank(int width, int height, TextureOptions options) {
    return fromBitmap(Bitmap(width, height), options);
}

void Texture::write(const Bitmap& bitmap, int x, int y) const {
    if (_sheet) {
        _sheet->write(bitmap, static_cast<int>(_source.x) + x, static_cast<int>(_source.y) + y);
    }
}

Texture Texture::region(const Rect& part) const {
    Texture cut = empty(part.width, part.height);
    // A region of none stays none, although `empty` marks its result as existing.
    cut._exists = _exists;
    const Rect shown = part.intersected(_content);
    if (_sheet && !shown.isEmpty()) {
        // Taken for each axis, as `framed` may have stretched the content unevenly. A source 120
        // pixels wide shown over 60 units gives 2, so a part 20 units wide takes 40 pixels.
        const float densityX = _source.width / _content.width;
        const float densityY = _source.height / _content.height;
        cut._sheet = _sheet;
        cut._source = {_source.x + (shown.x - _content.x) * densityX, _source.y + (shown.y - _content.y) * densityY,
                       shown.width * densityX, shown.height * densityY};
        // A part that reaches past the content keeps its full size and gets a transparent margin:
        // starting 5 units left of the content, it shows the pixels from 5 on.
        cut._content = {shown.x - part.x, shown.y - part.y, shown.width, shown.height};
    }
    return cut;
}

Texture Texture::framed(const Rect& content, Size size) const {
    if (content.isEmpty() || Rect{0, 0, size.width, size.height}.isEmpty()) {
        return empty(size.width, size.height);
    }
    Texture texture = *this;
    texture._content = content;
    texture._size = size;
    return texture;
}

}  // namespace pellamor
