#pragma once

#include "platform/Geometry.h"

#include <variant>
#include <vector>

namespace pellamor {

/// How far an effect spreads (in the field's units), how densely it is imprinted, and how often it is blurred.
struct TextBlur {
    float x = 4;
    float y = 4;
    float strength = 1;
    int quality = 3;

    bool operator==(const TextBlur&) const = default;
};

/// A glow or an outer shadow with an even blur and a strength of 4 or more is drawn as a solid outline.
struct TextGlow {
    Color color = BLACK;
    float alpha = 1;
    TextBlur blur;

    bool operator==(const TextGlow&) const = default;
};

struct TextShadow {
    float distance = 4;
    float angle = 45;  ///< in degrees, as in the filters below
    Color color = BLACK;
    float alpha = 1;
    TextBlur blur;
    bool inner = false;

    bool operator==(const TextShadow&) const = default;
};

struct TextBevel {
    float distance = 4;
    float angle = 45;
    Color highlightColor = WHITE;
    float highlightAlpha = 1;
    Color shadowColor = BLACK;
    float shadowAlpha = 1;
    TextBlur blur;

    bool operator==(const TextBevel&) const = default;
};

struct GradientStop {
    Color color = BLACK;
    float alpha = 1;
    int ratio = 0;  ///< from 0 (the lit edge) to 255 (the shaded edge)

    bool operator==(const GradientStop&) const = default;
};

/// At distance 0 there is no edge to shade, and the gradient runs down the whole height of each line instead.
struct TextGradientBevel {
    float distance = 1;
    float angle = 45;
    std::vector<GradientStop> stops;
    TextBlur blur;

    bool operator==(const TextGradientBevel&) const = default;
};

/// An effect on outline-font text, applied when the text is rasterised.
using TextFilter = std::variant<TextGlow, TextShadow, TextBevel, TextGradientBevel>;
using TextFilters = std::vector<TextFilter>;

}  // namespace pellamor
