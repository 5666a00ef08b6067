/*
 * Applies glows, shadows and bevels to a bitmap of premultiplied glyphs, and works out beforehand
 * how far they reach. Both tasks visit the filters in order and build the same `Spread` from each,
 * so the measured reach follows the way of drawing that the painter picks. The painter derives
 * coverage from the current bitmap, which makes each filter build on the results of the earlier
 * ones. Outer shadows go under the pixels, while inner shadows and bevels recolour them without
 * changing their opacity. Whether the last outer shadow had a sharp edge is carried from filter to
 * filter in both visitors.
 */
#include "platform/text/TextEffects.h"

#include "platform/Geometry.h"
#include "platform/text/Coverage.h"
#include "platform/text/PixelBlend.h"

#include <array>
#include <cmath>
#include <optional>

namespace pellamor {

namespace {

constexpr float MAX_EFFECT_PIXELS = 128;
constexpr float MAX_REACH_PIXELS = 256;
constexpr int MAX_PASSES = 5;
constexpr float MAX_STRENGTH = 255;

constexpr float OUTLINE_STRENGTH = 4;
constexpr float MAX_OUTLINE_PIXELS = 40;

constexpr int LAST_RATIO = 255;

/// Like `std::clamp`, but also tames a value that is not a number.
float limited(float value, float low, float high) {
    // A value that is not a number fails the first comparison and becomes `low`.
    return value > low ? (value < high ? value : high) : low;
}

/// The shape of an effect, in pixels.
struct Spread {
    // Sizes and distance are scaled to pixels and limited here, so the code below can count on
    // finite values. The distance may be negative, which turns the offset round.
    Spread(const TextBlur& blur, float distance, float degrees, float scale)
        : box{limited(blur.x * scale, 0, MAX_EFFECT_PIXELS), limited(blur.y * scale, 0, MAX_EFFECT_PIXELS)},
          passes(std::clamp(blur.quality, 0, MAX_PASSES)), strength(limited(blur.strength, 0, MAX_STRENGTH)) {
        const float angle = std::isfinite(radians(degrees)) ? radians(degrees) : 0;
        offset =
            Point{std::cos(angle), std::sin(angle)} * limited(distance * scale, -MAX_EFFECT_PIXELS, MAX_EFFECT_PIXELS);
    }

    // Each pass is counted as half the larger box side plus half a pixel: an offset of 5 with a
    // box of 4 and 3 passes gives 5 + 2.5 * 3 = 12.5.
    float reach() const {
        return offset.length() + (std::max(box.width, box.height) + 1) / 2 * static_cast<float>(passes);
    }

    /// How far out a straight edge would look solid under this blur and strength; nothing when it would look soft.
    std::optional<float> outlineWidth() const {
        if (strength < OUTLINE_STRENGTH || box.width != box.height) {
            return std::nullopt;
        }
        // The blur is close to a bell curve: find where its tail, times the strength, has dropped to a half.
        constexpr float STEP = 1.f / 64;
        // `erfc` gives both tails of the curve and the coverage beyond a straight edge is one of
        // them, so the product is compared with 1 and not with a half. At strength 4 the loop
        // stops at 74 steps, or 1.15625 deviations. It ends because the strength is limited.
        float deviations = 0;
        while (strength * std::erfc(deviations / std::sqrt(2.f)) > 1) {
            deviations += STEP;
        }
        // A box of width w has a variance of about w * w / 12, and the variances of the passes add
        // up. A box of 4 with 3 passes has a deviation of 2, so strength 4 gives a width of
        // 2.3125.
        const float width = deviations * box.width * std::sqrt(static_cast<float>(passes) / 12);
        return width <= MAX_OUTLINE_PIXELS ? std::optional(width) : std::nullopt;
    }

    Size box;
    int passes;
    float strength;
    Point offset;
};

// A glow is a shadow without an offset. Painter and meter both convert it here, so they treat it
// alike.
TextShadow asShadow(const TextGlow& glow) {
    return {0, 0, glow.color, glow.alpha, glow.blur};
}

struct Shade {
    Color color = BLACK;
    int amount = 0;
};

/// From the lit edge to the shaded one.
using Ramp = std::array<Shade, LAST_RATIO + 1>;

// Two stops at the same ratio, or one stop passed twice, have no span; the share is then 0 and
// `from` is used as it is, without a division by zero.
Shade between(const GradientStop& from, const GradientStop& to, int ratio) {
    const float span = static_cast<float>(to.ratio) - static_cast<float>(from.ratio);
    const float share = span > 0 ? (static_cast<float>(ratio) - static_cast<float>(from.ratio)) / span : 0;
    const int part = toChannel(share);
    Color color = 0;
    for (int i = 0; i < 3; ++i) {
        color = color << 8 | (portion(channelOf(from.color, i), 255 - part) + portion(channelOf(to.color, i), part));
    }
    return {color, toChannel(from.alpha + (to.alpha - from.alpha) * share)};
}

// Ratios before the first stop or after the last take that stop unmixed. Where stops share a
// ratio, the stable sort keeps their order and the last one rules from that ratio on. Without
// stops each shade keeps the amount 0, which changes no pixel.
Ramp rampOf(std::vector<GradientStop> stops) {
    std::ranges::stable_sort(stops, {}, &GradientStop::ratio);
    Ramp ramp;
    for (int ratio = 0; ratio <= LAST_RATIO && !stops.empty(); ++ratio) {
        const auto next = std::ranges::upper_bound(stops, ratio, {}, &GradientStop::ratio);
        ramp[ratio] = between(next == stops.begin() ? *next : next[-1], next == stops.end() ? next[-1] : *next, ratio);
    }
    return ramp;
}

class EffectPainter {
public:
    EffectPainter(Bitmap& bitmap, float scale, const std::vector<TextLine>& lines)
        : _bitmap(bitmap), _scale(scale), _lines(lines) {}

    void operator()(const TextGlow& glow) { (*this)(asShadow(glow)); }

    void operator()(const TextShadow& shadow) {
        const Spread spread(shadow.blur, shadow.distance, shadow.angle, _scale);
        const int opacity = toChannel(shadow.alpha);
        if (shadow.inner) {
            // The coverage is inverted, so the colour comes in from outside the shape and fades
            // towards its middle.
            paint(blurred(spread).shifted(spread.offset), [&](std::uint8_t* pixel, float covered) {
                blendInside(pixel, shadow.color, portion(toChannel((1 - covered) * spread.strength), opacity));
            });
            return;
        }
        // A strong, even blur around a sharp shape is drawn as a widened outline. Its width
        // already accounts for the strength, which therefore drops to 1 below.
        const auto width = _hasSharpEdge ? spread.outlineWidth() : std::nullopt;
        const float strength = width ? 1 : spread.strength;
        const Coverage shape = width ? Coverage(_bitmap).widened(*width) : blurred(spread);
        paint(shape.shifted(spread.offset), [&](std::uint8_t* pixel, float covered) {
            // Nothing shows under an opaque pixel, so skipping it saves work without changing the
            // result.
            if (covered > 0 && pixel[3] < 255) {
                blendUnder(pixel, shadow.color, portion(toChannel(covered * strength), opacity));
            }
        });
        // Decides how the next outer shadow is drawn. Inner shadows and bevels leave it alone, as
        // they do not change the opacity.
        _hasSharpEdge = width.has_value();
    }

    void operator()(const TextBevel& bevel) {
        constexpr int MIDDLE = LAST_RATIO / 2;
        // Both stops in the middle have alpha 0, so the switch from one colour to the other is
        // never seen, and flat parts, which land there, keep their colour.
        shadeEdges(Spread(bevel.blur, bevel.distance, bevel.angle, _scale),
                   rampOf({{bevel.highlightColor, bevel.highlightAlpha, 0},
                           {bevel.highlightColor, 0, MIDDLE},
                           {bevel.shadowColor, 0, MIDDLE + 1},
                           {bevel.shadowColor, bevel.shadowAlpha, LAST_RATIO}}));
    }

    void operator()(const TextGradientBevel& bevel) {
        // Without a distance there is no edge to light, so the ramp runs over the height of the
        // lines instead. An angle with a negative sine, such as -90, starts it at the baseline.
        if (bevel.distance == 0) {
            shadeLines(rampOf(bevel.stops), std::sin(radians(bevel.angle)) < 0);
        } else {
            shadeEdges(Spread(bevel.blur, bevel.distance, bevel.angle, _scale), rampOf(bevel.stops));
        }
    }

private:
    Coverage blurred(const Spread& spread) const {
        Coverage coverage(_bitmap);
        coverage.blur(spread.box, spread.passes);
        return coverage;
    }

    // Walks pixels and coverage in step, so the coverage must hold one value per pixel in the
    // bitmap's row order.
    template <class Blend>
    void paint(const Coverage& coverage, Blend blend) {
        std::uint8_t* pixel = _bitmap.pixels.data();
        for (const float covered : coverage.values()) {
            blend(pixel, covered);
            pixel += PIXEL_BYTES;
        }
    }

    static void shade(std::uint8_t* pixel, const Shade& shade) {
        if (pixel[3] > 0) {
            blendInside(pixel, shade.color, shade.amount);
        }
    }

    /// An edge is lit where there is less of the glyph towards the light than away from it.
    void shadeEdges(const Spread& spread, const Ramp& ramp) {
        const Coverage shape = blurred(spread);
        const Coverage awayFromLight = shape.shifted(spread.offset * -1);
        const float* away = awayFromLight.values().data();
        paint(shape.shifted(spread.offset), [&](std::uint8_t* pixel, float towards) {
            // `away` advances with each call, also for clear pixels, and so stays level with
            // `towards`. At strength 1, 0 towards the light and 1 away from it give index 0, the
            // lit end; the reverse gives 255, and equal values give the middle.
            shade(pixel, ramp[toChannel(0.5f + (towards - *away++) * spread.strength / 2)]);
        });
    }

    /// Runs the ramp from the top of each line's capitals down to its baseline.
    void shadeLines(const Ramp& ramp, bool upwards) {
        std::uint8_t* pixel = _bitmap.pixels.data();
        auto line = _lines.begin();
        for (int row = 0; row < _bitmap.height && line != _lines.end(); ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            // A line's share ends halfway between its baseline and the top of the next line's
            // capitals: baselines 20 and 50 with capitals 10 high put the border at (20 + 50 - 10)
            // / 2 = 30.
            while (line + 1 != _lines.end() && y > (line->baseline + line[1].baseline - line[1].capHeight) / 2) {
                ++line;
            }
            // This is 1 at the top of the capitals and 0 on the baseline, but leaves that range
            // beyond them, so the index relies on `toChannel` to stay within the ramp. The lower
            // limit of 1 prevents a division by zero.
            const float height = (line->baseline - y) / std::max(line->capHeight, 1.f);
            const Shade& rowShade = ramp[toChannel(upwards ? height : 1 - height)];
            for (int column = 0; column < _bitmap.width; ++column, pixel += PIXEL_BYTES) {
                shade(pixel, rowShade);
            }
        }
    }

    Bitmap& _bitmap;
    float _scale;
    const std::vector<TextLine>& _lines;
    bool _hasSharpEdge = true;  // until a soft shadow leaves nothing definite to draw an outline around
};

/// Adds up what `EffectPainter` will do.
struct ReachMeter {
    void operator()(const TextGlow& glow) { (*this)(asShadow(glow)); }

    void operator()(const TextShadow& shadow) {
        const Spread spread(shadow.blur, shadow.distance, shadow.angle, scale);
        if (shadow.inner) {
            inner = std::max(inner, spread.reach());
            return;
        }
        // Must make the same choice as `EffectPainter`, or the measured reach would not match what
        // is drawn. Spills add up because a later shadow also surrounds the earlier ones.
        const auto width = hasSharpEdge ? spread.outlineWidth() : std::nullopt;
        spill += width ? *width + spread.offset.length() + 1 : spread.reach();
        hasSharpEdge = width.has_value();
    }

    template <class Bevel>
    void operator()(const Bevel& bevel) {
        // Without a distance a bevel compares no neighbouring pixels, so it needs no reach.
        if (bevel.distance != 0) {
            inner = std::max(inner, Spread(bevel.blur, bevel.distance, bevel.angle, scale).reach());
        }
    }

    float scale;
    float spill = 0;
    float inner = 0;
    bool hasSharpEdge = true;
};

}  // namespace

// Rounds up to whole pixels: a spill of 3.3125 gives 4, and with an inner reach of 7.5 the sight
// is 10.8125, so 11.
EffectReach reachOf(const TextFilters& filters, float scale) {
    ReachMeter meter{scale};
    for (const TextFilter& filter : filters) {
        std::visit(meter, filter);
    }
    const auto pixels = [](float length) { return static_cast<int>(std::ceil(std::min(length, MAX_REACH_PIXELS))); };
    return {pixels(meter.spill), pixels(meter.spill + meter.inner)};
}

void applyFilters(Bitmap& bitmap, const TextFilters& filters, float scale, const std::vector<TextLine>& lines) {
    EffectPainter painter(bitmap, scale, lines);
    for (const TextFilter& filter : filters) {
        // The painter is passed as an lvalue, so one object sees all filters and its state lasts
        // from one to the next.
        std::visit(painter, filter);
    }
}

}  // namespace pellamor
