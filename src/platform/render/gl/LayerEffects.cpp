/*
 * Turns the canvas's open layers into finished pictures: flattened, masked, glowing or displaced.
 * An operation first closes the top layer, so that its pixels can be read as a texture, and then
 * draws them into the layer below with a blending or shader of its own. Lengths in filters become
 * pixels through one shared scale, which has to be set before they are used.
 */
#include "platform/render/gl/LayerEffects.h"

namespace pellamor::gl {

namespace {

constexpr float MAX_REACH = 256;
constexpr float PIXELS_PER_TAP = 2;
// Up to a reach of 12 pixels there is a tap for every 2. Beyond that the six taps only move
// further apart: about 39 pixels for a reach of 256 (256 / 6.5).
constexpr float MAX_TAPS_A_SIDE = 6;
/// A plain blur is only half as strong at the object's edge as inside it, where nobody sees it.
constexpr float GLOW_GAIN = 1.6F;

// The mask adds no colour and only scales what is there: an alpha of 0.25 leaves a quarter, or
// three quarters when inverted.
constexpr Blending KEEP_INSIDE{BlendFactor::Zero, BlendFactor::SourceAlpha};
constexpr Blending KEEP_OUTSIDE{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

Point sizeOf(const Target& target) {
    return {static_cast<float>(target.width), static_cast<float>(target.height)};
}

}  // namespace

float LayerEffects::reachOf(const Filter& filter) const {
    float units = 0;
    if (const auto* glow = dynamic_cast<const GlowFilter*>(&filter)) {
        units = glow->radius;
    } else if (const auto* displacement = dynamic_cast<const DisplacementFilter*>(&filter)) {
        units = std::max(std::abs(displacement->scale.x), std::abs(displacement->scale.y)) / 2;
    }
    // At least one pixel, even for a filter of neither kind: a glow of radius 10 at 1.5 pixels per
    // unit reaches 15.
    return std::min(MAX_REACH, std::ceil(std::max(1.0F, units * _pixelsPerUnit)));
}

void LayerEffects::flatten(const Pen& pen) {
    _canvas.drawLayer(pen, _canvas.closeLayer(_canvas.list().bounds()));
}

void LayerEffects::mask(const Pen& pen, bool inverted) {
    const Layer mask = _canvas.closeLayer(_canvas.list().bounds());
    const Box content = _canvas.list().bounds();
    _canvas.drawLayer({.clip = content}, mask,
                      {.shader = Shader::Textured, .blending = inverted ? KEEP_OUTSIDE : KEEP_INSIDE});
    // Where the mask's layer did not reach, the content was not scaled and is still whole. A plain
    // mask cuts that away here; an inverted one keeps it.
    _canvas.drawLayer(pen, _canvas.closeLayer(inverted ? content : content.intersected(mask.area)));
}

void LayerEffects::glow(const Pen& pen, const GlowFilter& filter) {
    const float reach = reachOf(filter);
    const Layer content = _canvas.closeLayer(_canvas.list().bounds().inflated(reach));
    if (content.isEmpty()) {
        return;
    }
    _canvas.openLayer(content.area);
    // Sideways here, then up and down as the halo is drawn, so the taps of the two passes add up
    // instead of multiplying.
    _canvas.drawLayer({.clip = content.area}, content, blur(content, {reach, 0}, 1));
    const Layer smeared = _canvas.closeLayer(content.area);

    Pen halo = pen;
    halo.alpha *= std::min(1.0F, std::max(0.0F, filter.alpha));
    _canvas.drawLayer(halo, smeared, blur(smeared, {0, reach}, GLOW_GAIN), filter.color);
    _canvas.drawLayer(pen, content);
}

Material LayerEffects::blur(const Layer& layer, Point reach, float gain) {
    const float taps = std::min(MAX_TAPS_A_SIDE, std::ceil(reach.length() / PIXELS_PER_TAP));
    const Point step = reach * (1 / (taps + 0.5F));
    const Point size = sizeOf(layer.target);
    return {.shader = Shader::Blur,
            .smoothing = Smoothing::Bilinear,
            .effect = _device.addEffect({{step.x / size.x, step.y / size.y, taps, gain}})};
}

void LayerEffects::displace(const Pen& pen, const DisplacementFilter& filter, Point corner) {
    if (!filter.map.sheet()) {
        flatten(pen);
        return;
    }
    const Layer content = _canvas.closeLayer(_canvas.list().bounds().inflated(reachOf(filter)));
    if (content.isEmpty()) {
        return;
    }

    const SheetUploader::Copy& map = _device.sheets().copyOf(*filter.map.sheet());
    const Matrix sheetToUv{.a = map.texel.x, .d = map.texel.y};
    const Rect mapUv = sheetToUv.map(filter.map.source());
    // Half a texel inside the map's edges, where smoothing would mix in its neighbours on the
    // sheet.
    const Rect readable = sheetToUv.map(filter.map.source().inflated(-0.5F));
    const Rect& mapContent = filter.map.content();
    const Point mapCorner = corner + (filter.mapPoint + mapContent.topLeft()) * _pixelsPerUnit;
    const Point uvPerPixel =
        Point{mapUv.width / mapContent.width, mapUv.height / mapContent.height} * (1 / _pixelsPerUnit);

    const Point size = sizeOf(content.target);
    const Point span = filter.scale * _pixelsPerUnit;
    // In order: the shift as a share of the layer's texture, the scale and offset from its
    // coordinates to the map's, and the readable box. A layer that starts 10 pixels left of the
    // map has an offset of mapUv.x - 10 * uvPerPixel.x.
    const Effect effect{{span.x / size.x, span.y / size.y, size.x * uvPerPixel.x, size.y * uvPerPixel.y,
                         mapUv.x + (content.area.left - mapCorner.x) * uvPerPixel.x,
                         mapUv.y + (content.area.top - mapCorner.y) * uvPerPixel.y, readable.x, readable.y,
                         readable.right(), readable.bottom()},
                        map.texture};
    _canvas.drawLayer(
        pen, content,
        {.shader = Shader::Displace, .smoothing = Smoothing::Bilinear, .effect = _device.addEffect(effect)});
}

}  // namespace pellamor::gl
