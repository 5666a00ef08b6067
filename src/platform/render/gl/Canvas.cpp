#include "platform/render/gl/Canvas.h"

#include <atomic>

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

/// The part of the area that the texture's pixels cover, where an atlas trimmed its margins away.
Rect contentOf(const Texture& texture, const Rect& area) {
    const Rect& content = texture.content();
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
    const bool replaces = copy.opaque && alpha == 1 && pen.recolor == Material::NO_EFFECT;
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
                .sheet = texture.sheet(),
                .copy = &copy,
                .material = material,
                .recolor = pen.recolor,
                .replaces = replaces,
                .clip = pen.clip,
                .batch = _list->topFor(material, pen.clip)};
    }

    const auto quad = imageQuad(pen.transform * place, texture, size, copy, packedTint(tint, alpha));
    const Box box = DrawList::around(quad);
    if (_run.batch && !box.isEmpty() && pen.clip.contains(box)) {
        _list->addTo(*_run.batch, box, quad);
    } else {
        _list->add(_run.material, pen.clip, quad);
    }
}

std::size_t Canvas::drawAlike(const Pen& pen, std::size_t count, const ImageAt& imageAt) {
    if (count == 0 || !_run.sheet || _run.replaces || pen.recolor != _run.recolor || !(pen.clip == _run.clip) ||
        _list != _run.list) {
        return 0;
    }
    if (_list->generation() != _run.generation) {
        // The last image started a batch.
        _run.generation = _list->generation();
        _run.batch = _list->topFor(_run.material, pen.clip);
    }
    if (!_run.batch) {
        return 0;
    }
    const Run run = _run;
    // A quad that crosses the clip's edge goes to a batch cut to the clip, which may be this one.
    const bool crossersJoin = run.batch->scissor == pen.clip;
    PackedVertex* room = _list->roomFor(*run.batch, count);
    _boxes.resize(count);

    // The first part is drawn on this thread alone and kept short, so that only a row that goes on past it wakes the
    // other threads. Parts of a few hundred images after it make the wait for the slowest thread short.
    constexpr std::size_t FIRST = 64;
    constexpr std::size_t PART = 256;
    const std::size_t parts = count <= FIRST ? 1 : 1 + (count - FIRST + PART - 1) / PART;
    const auto partStart = [&](std::size_t part) { return part == 0 ? 0 : std::min(count, FIRST + (part - 1) * PART); };
    _shownInPart.assign(parts, 0);

    // Where the first image lies that cannot join the batch; it and those after it are left to `drawImage`.
    std::atomic<std::size_t> firstMiss = count;
    const auto miss = [&](std::size_t index) {
        std::size_t seen = firstMiss.load();
        while (index < seen && !firstMiss.compare_exchange_weak(seen, index)) {
        }
    };
    const auto drawImages = [&](std::size_t from, std::size_t to) {
        ImageToDraw image{};
        std::size_t shown = 0;
        for (std::size_t index = from; index < to && index < firstMiss.load(std::memory_order_relaxed); ++index) {
            _boxes[index] = {};  // until it is known to show
            const Found found = imageAt(index, image);
            if (found == Found::Nothing || (found == Found::Image && !image.texture->sheet())) {
                continue;
            }
            if (found == Found::Other || image.texture->sheet() != run.sheet) {
                miss(index);
                break;
            }
            const float alpha = image.alpha * pen.alpha;
            const Smoothing smoothing = image.smoothing == Smoothing::Trilinear && !run.copy->hasMipmaps
                                            ? Smoothing::Bilinear
                                            : image.smoothing;
            if (smoothing != run.material.smoothing ||
                (run.copy->opaque && alpha == 1 && pen.recolor == Material::NO_EFFECT)) {
                miss(index);
                break;
            }
            const auto quad = imageQuad(pen.transform * *image.place, *image.texture, image.size, *run.copy,
                                        premultiplied(image.tint, alpha));
            const Box box = DrawList::around(quad);
            const Box onScreen = pen.clip.intersected(box);
            if (onScreen.isEmpty()) {
                continue;
            }
            if (!pen.clip.contains(box) && !crossersJoin) {
                miss(index);
                break;
            }
            std::ranges::copy(quad, room + 4 * index);
            _boxes[index] = onScreen;
            ++shown;
        }
        return shown;
    };
    const auto drawPart = [&](std::size_t part) {
        _shownInPart[part] = drawImages(partStart(part), partStart(part + 1));
    };
    drawPart(0);
    if (parts > 1 && firstMiss.load() == count) {
        _workers.share(parts - 1, [&](std::size_t part) { drawPart(part + 1); });
    }

    // Those after the part with the miss may have drawn beyond it.
    const std::size_t seen = firstMiss.load();
    std::size_t shown = 0;
    for (std::size_t part = 0; part < parts && partStart(part) <= seen; ++part) {
        shown += _shownInPart[part];
    }
    if (shown < seen) {
        // Closes the gaps that those which showed nothing left.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < seen; ++index) {
            if (!_boxes[index].isEmpty()) {
                std::copy_n(room + 4 * index, 4, room + 4 * kept);
                _boxes[kept++] = _boxes[index];
            }
        }
    }
    _list->keep(*run.batch, count, std::span(_boxes).first(shown));
    return seen;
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
    Ink ink{{Shader::Textured, copy.texture, smoothing}, uvOf(texture.source(), copy), copy.opaque};
    recolor(ink.material, pen);
    return ink;
}

void Canvas::addRect(const Pen& pen, Ink ink, const Rect& area, Color color) {
    if (ink.opaque && pen.alpha == 1 && pen.recolor == Material::NO_EFFECT) {
        ink.material.blending = REPLACE;
    }
    _list->add(ink.material, pen.clip, quadOf(pen.transform, area, ink.uv, packedTint(color, pen.alpha)));
}

std::array<std::uint8_t, 4> Canvas::packedTint(Color color, float alpha) {
    // Most quads have the colour of the one before.
    if (color != _tint.color || alpha != _tint.alpha) {
        _tint = {color, alpha, premultiplied(color, alpha)};
    }
    return _tint.packed;
}

}  // namespace pellamor::gl
