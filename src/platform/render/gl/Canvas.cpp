#include "platform/render/gl/Canvas.h"

namespace pellamor::gl {

namespace {

std::array<std::uint8_t, 4> premultiplied(Color color, float alpha) {
    const auto weight = static_cast<Color>(alpha * 256);
    const auto weigh = [=](Color channel) { return static_cast<std::uint8_t>((channel & 0xff) * weight >> 8); };
    return {weigh(color >> 16), weigh(color >> 8), weigh(color), weigh(0xff)};
}

Texture whitePixel() {
    Bitmap bitmap(1, 1);
    std::ranges::fill(bitmap.pixels, 255);
    return Texture::fromBitmap(std::move(bitmap));
}

void recolor(Material& material, const Pen& pen) {
    if (pen.recolor != Material::NO_EFFECT) {
        material.shader = Shader::Recolor;
        material.effect = pen.recolor;
    }
}

}  // namespace

Canvas::Canvas(Device& device)
    : _device(device), _white(whitePixel()), _list(&_lists.emplace_back()), _tint{WHITE, 1, premultiplied(WHITE, 1)} {}

void Canvas::reset(const Box& limit) {
    _depth = 0;
    _list = &_lists.front();
    _list->reset(limit);
}

void Canvas::fill(const Pen& pen, const Rect& area, Color color) {
    addRect(pen, inkOf(pen, {}, Smoothing::None), area, color);
}

// Nearly every quad of a frame comes this way.
[[gnu::flatten]] void Canvas::draw(const Pen& pen, const Texture& texture, const Rect& area, Color tint,
                                   Smoothing smoothing) {
    if (!texture.sheet()) {
        return;
    }
    const Rect& content = texture.content();
    const Point stretch{area.width / texture.width(), area.height / texture.height()};
    addRect(pen, inkOf(pen, texture, smoothing),
            {area.x + content.x * stretch.x, area.y + content.y * stretch.y, content.width * stretch.x,
             content.height * stretch.y},
            tint);
}

void Canvas::drawQuads(const Pen& pen, const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                       Blending blending) {
    if (texture && !texture.sheet()) {
        return;
    }
    Ink ink = inkOf(pen, texture, smoothing);
    ink.material.blending = blending;
    _packed.clear();
    for (const Vertex& vertex : vertices.first(vertices.size() / 4 * 4)) {
        const Point uv{ink.uv.x + vertex.texCoords.x * ink.uv.width, ink.uv.y + vertex.texCoords.y * ink.uv.height};
        _packed.push_back(
            {pen.transform.map(vertex.position), uv, premultiplied(vertex.color, vertex.alpha * pen.alpha)});
    }
    _list->add(ink.material, pen.clip, _packed);
}

void Canvas::drawLayer(const Pen& pen, const Layer& layer, Material material, Color tint) {
    if (layer.isEmpty()) {
        return;
    }
    material.texture = layer.target.texture;
    material.contents = layer.contents;
    recolor(material, pen);
    const Box& area = layer.area;
    const Rect uv{0, 0, area.width() / static_cast<float>(layer.target.width),
                  area.height() / static_cast<float>(layer.target.height)};
    addRect({.alpha = pen.alpha, .clip = pen.clip}, {material, uv, false},
            {area.left, area.top, area.width(), area.height()}, tint);
}

void Canvas::openLayer(const Box& limit) {
    if (++_depth == _lists.size()) {
        _lists.emplace_back();
    }
    _list = &_lists[_depth];
    _list->reset(limit);
}

Layer Canvas::closeLayer(const Box& area) {
    Layer layer{area};
    if (!layer.isEmpty()) {
        // A layer that holds what it held in the last frame need not be drawn again.
        layer.contents = _device.fingerprint(*_list, area);
        bool holds = false;
        layer.target = _device.targets().borrow(static_cast<int>(area.width()), static_cast<int>(area.height()),
                                                layer.contents, &holds);
        if (!holds) {
            _device.draw(*_list, area, layer.target);
        }
    }
    _list = &_lists[--_depth];
    return layer;
}

Canvas::Ink Canvas::inkOf(const Pen& pen, const Texture& given, Smoothing smoothing) {
    if (!given.sheet() && pen.recolor == Material::NO_EFFECT) {
        return {};
    }
    const Texture& texture = given.sheet() ? given : _white;
    const SheetUploader::Copy& copy = _device.sheets().copyOf(*texture.sheet());
    if (smoothing == Smoothing::Trilinear && !copy.hasMipmaps) {
        smoothing = Smoothing::Bilinear;
    }
    const Rect& source = texture.source();
    Ink ink{
        {Shader::Textured, copy.texture, smoothing},
        {source.x * copy.texel.x, source.y * copy.texel.y, source.width * copy.texel.x, source.height * copy.texel.y},
        copy.opaque};
    recolor(ink.material, pen);
    return ink;
}

void Canvas::addRect(const Pen& pen, Ink ink, const Rect& area, Color color) {
    if (ink.opaque && pen.alpha == 1 && pen.recolor == Material::NO_EFFECT) {
        ink.material.blending = REPLACE;
    }
    // Most quads have the colour of the one before.
    if (color != _tint.color || pen.alpha != _tint.alpha) {
        _tint = {color, pen.alpha, premultiplied(color, pen.alpha)};
    }
    const Matrix& toPixels = pen.transform;
    const Rect& uv = ink.uv;
    const auto packed = _tint.packed;
    const std::array<PackedVertex, 4> quad{
        {{toPixels.map(area.topLeft()), uv.topLeft(), packed},
         {toPixels.map(Point{area.right(), area.y}), {uv.right(), uv.y}, packed},
         {toPixels.map(Point{area.x, area.bottom()}), {uv.x, uv.bottom()}, packed},
         {toPixels.map(Point{area.right(), area.bottom()}), {uv.right(), uv.bottom()}, packed}}};
    _list->add(ink.material, pen.clip, quad);
}

}  // namespace pellamor::gl
