/*
 * Turns drawing calls into packed quads in window pixels and collects them in draw lists, one for
 * the window and one for each depth of layers. A call settles the material and hands it to the
 * current list with the clip and the corners. Between `openLayer` and its matching `closeLayer`,
 * quads go to the layer's own list; closing renders that list into a borrowed target, which
 * `drawLayer` can then put down on the list below. `reset` comes before each frame and returns to
 * the window's list.
 */
#include "platform/render/gl/Canvas.h"

namespace pellamor::gl {

namespace {

std::array<std::uint8_t, 4> premultiplied(Color color, float alpha) {
    // Scaled by 256 so that full alpha leaves a channel as it was: 255 * 256 >> 8 is 255. Half
    // alpha weighs 128 and turns 255 into 127. Alpha must lie from 0 to 1, or the bytes wrap.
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

/// The part of the area that the texture's pixels cover, where an atlas trimmed its margins away.
Rect contentOf(const Texture& texture, const Rect& area) {
    const Rect& content = texture.content();
    // A texture 64 wide with content from 2 to 62, drawn over an area 128 wide, stretches by 2 and
    // covers 4 to 124.
    const Point stretch{area.width / texture.width(), area.height / texture.height()};
    return {area.x + content.x * stretch.x, area.y + content.y * stretch.y, content.width * stretch.x,
            content.height * stretch.y};
}

Rect uvOf(const Rect& source, const SheetUploader::Copy& copy) {
    return {source.x * copy.texel.x, source.y * copy.texel.y, source.width * copy.texel.x,
            source.height * copy.texel.y};
}

std::array<PackedVertex, 4> quadOf(const Matrix& toPixels, const Rect& area, const Rect& uv,
                                   std::array<std::uint8_t, 4> color) {
    // Each corner is mapped by itself, so a rotated or skewed area keeps its shape. The order is
    // that of `Painter::drawQuads`.
    return {{{toPixels.map(area.topLeft()), uv.topLeft(), color},
             {toPixels.map(Point{area.right(), area.y}), {uv.right(), uv.y}, color},
             {toPixels.map(Point{area.x, area.bottom()}), {uv.x, uv.bottom()}, color},
             {toPixels.map(Point{area.right(), area.bottom()}), {uv.right(), uv.bottom()}, color}}};
}

/// The quad that `drawImage` puts down.
std::array<PackedVertex, 4> imageQuad(const Matrix& toPixels, const Texture& texture, Size size,
                                      const SheetUploader::Copy& copy, std::array<std::uint8_t, 4> color) {
    return quadOf(toPixels, contentOf(texture, {0, 0, size.width, size.height}), uvOf(texture.source(), copy), color);
}

}  // namespace

// The window's list is made while `_list` is initialised, so `_lists` must be declared before it.
Canvas::Canvas(Device& device)
    : _device(device), _white(whitePixel()), _list(&_lists.emplace_back()), _tint{WHITE, 1, premultiplied(WHITE, 1)} {}

void Canvas::reset(const Box& limit) {
    _depth = 0;
    _list = &_lists.front();
    _list->reset(limit);
    _run = {};
}

void Canvas::fill(const Pen& pen, const Rect& area, Color color) {
    addRect(pen, inkOf(pen, {}, Smoothing::None), area, color);
}

[[gnu::flatten]] void Canvas::draw(const Pen& pen, const Texture& texture, const Rect& area, Color tint,
                                   Smoothing smoothing) {
    if (texture.sheet()) {
        addRect(pen, inkOf(pen, texture, smoothing), contentOf(texture, area), tint);
    }
}

// Most quads of a frame come this way.
[[gnu::flatten]] void Canvas::drawImage(const Pen& pen, const Matrix& place, float alpha, const Texture& texture,
                                        Size size, Color tint, Smoothing smoothing) {
    if (!texture.sheet()) {
        return;
    }
    alpha *= pen.alpha;
    const SheetUploader::Copy& copy = _device.sheets().copyOf(*texture.sheet());
    if (smoothing == Smoothing::Trilinear && !copy.hasMipmaps) {
        smoothing = Smoothing::Bilinear;
    }
    // An opaque image at full alpha hides what lies under it and needs no blending; a colour
    // effect rules this out.
    const bool replaces = copy.opaque && alpha == 1 && pen.recolor == Material::NO_EFFECT;
    // Whatever differs from the last image starts a new run. The generation counts because the run
    // points to a batch inside the list, and that pointer is looked up again once the list has
    // moved on.
    if (copy.texture != _run.material.texture || smoothing != _run.material.smoothing || replaces != _run.replaces ||
        pen.recolor != _run.recolor || !(pen.clip == _run.clip) || _list != _run.list ||
        _list->generation() != _run.generation) {
        Material material{Shader::Textured, copy.texture, smoothing};
        recolor(material, pen);
        if (replaces) {
            material.blending = REPLACE;
        }
        _run = {.list = _list,
                .generation = _list->generation(),
                .material = material,
                .recolor = pen.recolor,
                .replaces = replaces,
                .clip = pen.clip,
                .batch = _list->topFor(material, pen.clip)};
    }

    const auto quad = imageQuad(pen.transform * place, texture, size, copy, packedTint(tint, alpha));
    const Box box = DrawList::around(quad);
    // The short way does no clipping, so it is only for a box that lies wholly within the clip;
    // `add` deals with the others.
    if (_run.batch && !box.isEmpty() && pen.clip.contains(box)) {
        _list->addTo(*_run.batch, box, quad);
    } else {
        _list->add(_run.material, pen.clip, quad);
    }
}

void Canvas::drawQuads(const Pen& pen, const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                       Blending blending) {
    // None stands for plain colour and goes on, while a texture that exists without a sheet is
    // transparent and leaves nothing to draw.
    if (texture && !texture.sheet()) {
        return;
    }
    Ink ink = inkOf(pen, texture, smoothing);
    // The caller's blending stands even for opaque ink, as this way does not pass through
    // `addRect`.
    ink.material.blending = blending;
    _packed.clear();
    // Vertices left over after the last full quad are dropped: of 10, the first 8 are drawn.
    for (const Vertex& vertex : vertices.first(vertices.size() / 4 * 4)) {
        // Moves the corner into the texture's part of the sheet: with uv from 0.5 and 0.25 wide, a
        // texCoords.x of 1 becomes 0.75.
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
    // Shows only the layer's share of the target, which may be larger: an area 100 wide in a
    // target of 128 ends at about 0.78.
    const Rect uv{0, 0, area.width() / static_cast<float>(layer.target.width),
                  area.height() / static_cast<float>(layer.target.height)};
    // The area is in window pixels already, so the pen passed on has no transform, and the effect
    // is already in the material. Ink marked as not opaque keeps `addRect` from changing the
    // material's blending.
    addRect({.alpha = pen.alpha, .clip = pen.clip}, {material, uv, false},
            {area.left, area.top, area.width(), area.height()}, tint);
}

void Canvas::openLayer(const Box& limit) {
    // Depth 0 is the window, so the first layer uses the second list. Growing a deque at its end
    // leaves its elements in place, so pointers to the lists below stay valid.
    if (++_depth == _lists.size()) {
        _lists.emplace_back();
    }
    _list = &_lists[_depth];
    _list->reset(limit);
}

Layer Canvas::closeLayer(const Box& area) {
    Layer layer{area};
    // An empty area borrows no target, yet the list is still taken off below, so that opening and
    // closing stay paired.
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
    // Comes last, as the drawing above reads the list being closed. A layer must be open, since
    // the unsigned depth would wrap below 0.
    _list = &_lists[--_depth];
    return layer;
}

Canvas::Ink Canvas::inkOf(const Pen& pen, const Texture& given, Smoothing smoothing) {
    // Plain colour needs no texture, and the default ink is opaque, so a fill at full alpha
    // replaces what is under it. With a colour effect the white pixel steps in, as that shader
    // reads a texture.
    if (!given.sheet() && pen.recolor == Material::NO_EFFECT) {
        return {};
    }
    const Texture& texture = given.sheet() ? given : _white;
    const SheetUploader::Copy& copy = _device.sheets().copyOf(*texture.sheet());
    if (smoothing == Smoothing::Trilinear && !copy.hasMipmaps) {
        smoothing = Smoothing::Bilinear;
    }
    Ink ink{{Shader::Textured, copy.texture, smoothing}, uvOf(texture.source(), copy), copy.opaque};
    recolor(ink.material, pen);
    return ink;
}

void Canvas::addRect(const Pen& pen, Ink ink, const Rect& area, Color color) {
    // The colour's top byte is never read, so opaque ink and a pen at full alpha are enough for
    // the quad to cover what is beneath.
    if (ink.opaque && pen.alpha == 1 && pen.recolor == Material::NO_EFFECT) {
        ink.material.blending = REPLACE;
    }
    _list->add(ink.material, pen.clip, quadOf(pen.transform, area, ink.uv, packedTint(color, pen.alpha)));
}

std::array<std::uint8_t, 4> Canvas::packedTint(Color color, float alpha) {
    // Most quads have the colour of the one before.
    if (color != _tint.color || alpha != _tint.alpha) {
        // Key and result change together; the constructor stores white at full alpha, so the first
        // comparison already has a valid entry.
        _tint = {color, alpha, premultiplied(color, alpha)};
    }
    return _tint.packed;
}

}  // namespace pellamor::gl
