/*
 * Applies a list of effects to a painted layer in place, each one working on the result of those
 * before it. Shadow, inset and outline draw a blurred silhouette in one colour behind or onto the
 * layer, while blur and tone rewrite its pixels. Pixels are premultiplied 32-bit words, and
 * lengths in the effects are multiplied by `scale` to get pixels. reachOfEffects() adds the same
 * lengths up to a margin.
 */
#include "pack/picture/Effects.h"

#include "pack/picture/Color.h"
#include "pack/support/Json.h"

#include <cmath>
#include <numbers>

namespace pellamor::pack {

namespace {

using Plane = std::vector<float>;

constexpr int ALPHA_SHIFT = 24;
// reachOfEffects() uses this too, so the margin follows the number of passes.
constexpr int BLUR_PASSES = 3;

/// Averages each row over a box of a fractional radius, and turns the plane over its diagonal.
Plane boxBlurAndTranspose(const Plane& plane, int width, int height, float radius) {
    // Radius 1.5 gives whole 1, fringe 0.5 and weight 1/4: three full pixels and two halves add up
    // to four.
    const int whole = static_cast<int>(radius);
    const float fringe = radius - static_cast<float>(whole);
    const float weight = 1 / (2 * radius + 1);
    // The result is `height` wide and `width` high, so a second call with the sizes swapped blurs
    // the other direction and restores the layout.
    Plane result(plane.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [row = &plane[static_cast<size_t>(y) * width], width](int x) {
            return row[std::clamp(x, 0, width - 1)];
        };
        float sum = 0;
        for (int x = -whole; x <= whole; ++x) {
            sum += at(x);
        }
        for (int x = 0; x < width; ++x) {
            result[static_cast<size_t>(x) * height + y] =
                (sum + fringe * (at(x - whole - 1) + at(x + whole + 1))) * weight;
            // The window slides by one pixel: one enters, one leaves. The cost per pixel therefore
            // does not depend on the radius.
            sum += at(x + whole + 1) - at(x - whole);
        }
    }
    return result;
}

/// One channel of the layer, blurred by three boxes: close to a Gaussian of deviation `sigma`.
Plane blurredChannel(const Layer& layer, int shift, double sigma) {
    Plane plane(layer.pixels().size());
    std::ranges::transform(layer.pixels(), plane.begin(), [shift](uint32_t pixel) { return pixel >> shift & 0xff; });
    // A box of width w has variance (w² - 1) / 12, and three of them add up to sigma² when w is
    // sqrt(4 sigma² + 1). Sigma 2 gives w 4.12 and radius 1.56.
    const auto radius = static_cast<float>((std::sqrt(4 * sigma * sigma + 1) - 1) / 2);
    for (int pass = 0; sigma > 0 && pass < BLUR_PASSES; ++pass) {
        plane = boxBlurAndTranspose(plane, layer.width(), layer.height(), radius);
        plane = boxBlurAndTranspose(plane, layer.height(), layer.width(), radius);
    }
    return plane;
}

uint32_t toByte(double value) {
    // The cast cuts off the fraction, so adding a half first rounds to the nearest.
    return static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

uint32_t premultiplied(const Color& color, double coverage) {
    // Coverage runs to 255, not 1, and `strength` may have pushed it beyond. Colour parts are
    // multiplied by this alpha and so never exceed it, as Cairo's premultiplied format demands:
    // red 0.5 at alpha 200 is stored as 100.
    const double alpha = std::clamp(coverage, 0.0, 255.0) * color.alpha;
    const auto part = [alpha](double value) { return toByte(std::clamp(value, 0.0, 1.0) * alpha); };
    return toByte(alpha) << ALPHA_SHIFT | part(color.red) << 16 | part(color.green) << 8 | part(color.blue);
}

/// The layer's blurred shape in the effect's colour; with `inverted`, everything but its shape.
Layer silhouette(const Layer& layer, const Json& effect, double scale, bool inverted) {
    const Color color = Color::parse(required(effect, "color"));
    const double strength = effect.value("strength", 1.0);
    Layer result(layer.width(), layer.height());
    std::ranges::transform(
        blurredChannel(layer, ALPHA_SHIFT, effect.value("blur", 0.0) * scale), result.pixels().begin(),
        [&](float coverage) { return premultiplied(color, (inverted ? 255 - coverage : coverage) * strength); });
    return result;
}

void outline(Layer& layer, const Json& effect, double scale) {
    // Taken once before drawing, so that the copies below do not widen the shape they are made
    // from.
    const Layer shape = silhouette(layer, effect, scale, false);
    const double width = required(effect, "width").get<double>() * scale;
    // Four steps per pixel of width keep the copies about 1.6 pixels apart on the circle; a width
    // of 10 takes 40 steps, and narrow outlines take at least 12.
    const int steps = std::max(12, static_cast<int>(width * 4));
    for (int step = 0; step < steps; ++step) {
        const double angle = 2 * std::numbers::pi * step / steps;
        layer.draw(shape, width * std::cos(angle), width * std::sin(angle), CAIRO_OPERATOR_DEST_OVER);
    }
}

void blur(Layer& layer, double sigma) {
    const auto pixels = layer.pixels();
    // Each channel is read in full before it is written back, and the mask leaves the other three
    // alone. As colours are premultiplied, clear pixels add no colour of their own.
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        const Plane plane = blurredChannel(layer, shift, sigma);
        for (size_t index = 0; index < pixels.size(); ++index) {
            pixels[index] = (pixels[index] & ~(0xffU << shift)) | toByte(plane[index]) << shift;
        }
    }
}

/// Turns the hue, scales saturation and brightness, then mixes in a colour by that colour's alpha.
void tone(Layer& layer, const Json& effect) {
    const double hue = effect.value("hue", 0.0) * std::numbers::pi / 180;
    const double saturation = effect.value("saturation", 1.0);
    const double brightness = effect.value("brightness", 1.0);
    const Color tint = Color::parse(effect.value("color", "#0000"));
    // A rotation about the grey axis.
    const double third = (1 - std::cos(hue)) / 3;
    // The three weights add up to 1, so greys stay as they are. A hue of 0 gives 1, 0, 0; a hue of
    // 120 leaves only `previous` at 1, which turns red into green.
    const double own = std::cos(hue) + third;
    const double next = third - std::sin(hue) * std::numbers::inv_sqrt3;
    const double previous = third + std::sin(hue) * std::numbers::inv_sqrt3;
    for (uint32_t& pixel : layer.pixels()) {
        const double alpha = pixel >> ALPHA_SHIFT;
        // Clear pixels have no colour to recover, and the divisions below need an alpha above 0.
        if (alpha == 0) {
            continue;
        }
        const double red = (pixel >> 16 & 0xff) / alpha * brightness;
        const double green = (pixel >> 8 & 0xff) / alpha * brightness;
        const double blue = (pixel & 0xff) / alpha * brightness;
        const double grey = 0.3 * red + 0.59 * green + 0.11 * blue;
        const Color turned{own * red + next * green + previous * blue, own * green + next * blue + previous * red,
                           own * blue + next * red + previous * green};
        // Saturation 0 gives plain grey, 1 the turned colour, and more than 1 overshoots until
        // premultiplied() clamps it.
        const Color toned = Color{grey, grey, grey}.mixed(turned, saturation);
        // The tint goes in without its alpha, which serves as the amount; the pixel keeps its own
        // alpha. The default "#0000" thus changes nothing.
        pixel = premultiplied(toned.mixed({tint.red, tint.green, tint.blue}, tint.alpha), alpha);
    }
}

}  // namespace

int reachOfEffects(const Json& effects, double scale) {
    double reach = 0;
    for (const Json& effect : effects) {
        // Reaches are added, not compared, because a later effect also spreads what earlier ones
        // drew. Blur 2, dx 3 and dy 4 add 6 + 4 = 10, which at scale 2 returns 21.
        reach += BLUR_PASSES * effect.value("blur", 0.0) + effect.value("width", 0.0) +
                 std::max(std::abs(effect.value("dx", 0.0)), std::abs(effect.value("dy", 0.0)));
    }
    return static_cast<int>(std::ceil(reach * scale)) + 1;
}

void applyEffects(Layer& layer, const Json& effects, double scale) {
    // Order matters: an outline listed after a shadow also runs round the shadow.
    for (const Json& effect : effects) {
        allowKeys(effect,
                  {"effect", "color", "blur", "dx", "dy", "strength", "width", "hue", "saturation", "brightness"});
        const std::string kind = required(effect, "effect");
        if (kind == "shadow" || kind == "inset") {
            const bool inside = kind == "inset";
            // ATOP keeps the layer's alpha, so an inset shows only on the shape, where the blurred
            // outside creeps in over the edge. DEST_OVER puts a shadow behind what is already
            // there.
            layer.draw(silhouette(layer, effect, scale, inside), effect.value("dx", 0.0) * scale,
                       effect.value("dy", 0.0) * scale, inside ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_DEST_OVER);
        } else if (kind == "outline") {
            outline(layer, effect, scale);
        } else if (kind == "blur") {
            blur(layer, required(effect, "blur").get<double>() * scale);
        } else if (kind == "tone") {
            tone(layer, effect);
        } else {
            throw ContentError("unknown effect '" + kind + "'");
        }
    }
}

}  // namespace pellamor::pack
