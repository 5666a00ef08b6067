/*
 * Builds typed text filters from JSON. createNativeFilter picks a reader by the "type" key; each
 * reader starts from a default filter, lets the shared templates fill in the common fields and
 * then reads its own. A key that is absent leaves the filter's default in place.
 */
#include "scenes/display/NativeFilterFactory.h"

#include "scenes/loaders/Colors.h"

namespace pellamor {

namespace {

/// Overwrites a default with the key's value, if it has one.
template <class T>
void read(const Json& params, std::string_view key, T& field) {
    field = json::get(params, key, field);
}

// Colours need their own reader because the JSON value goes through numericColor instead of being
// read as the field's type.
void readColor(const Json& params, std::string_view key, Color& field) {
    if (const Json* value = json::find(params, key)) {
        field = numericColor(*value);
    }
}

// Works for a filter type whose blur has x, y and strength; the other fields keep their defaults.
template <class Filter>
Filter blurred(const Json& params) {
    Filter filter;
    read(params, "blurX", filter.blur.x);
    read(params, "blurY", filter.blur.y);
    read(params, "strength", filter.blur.strength);
    return filter;
}

// Adds the two fields that shadows and both bevels share. A glow has no offset and is read with
// blurred alone.
template <class Filter>
Filter blurredAndOffset(const Json& params) {
    auto filter = blurred<Filter>(params);
    read(params, "distance", filter.distance);
    read(params, "angle", filter.angle);
    return filter;
}

TextGlow readGlow(const Json& params) {
    auto glow = blurred<TextGlow>(params);
    readColor(params, "color", glow.color);
    read(params, "alpha", glow.alpha);
    return glow;
}

TextShadow readShadow(const Json& params) {
    auto shadow = blurredAndOffset<TextShadow>(params);
    readColor(params, "color", shadow.color);
    read(params, "alpha", shadow.alpha);
    read(params, "inner", shadow.inner);
    return shadow;
}

TextBevel readBevel(const Json& params) {
    auto bevel = blurredAndOffset<TextBevel>(params);
    readColor(params, "highlightColor", bevel.highlightColor);
    read(params, "highlightAlpha", bevel.highlightAlpha);
    readColor(params, "shadowColor", bevel.shadowColor);
    read(params, "shadowAlpha", bevel.shadowAlpha);
    // Only this reader takes a quality from the JSON; the other filters keep the default one.
    read(params, "quality", bevel.blur.quality);
    return bevel;
}

TextGradientBevel readGradientBevel(const Json& params) {
    auto bevel = blurredAndOffset<TextGradientBevel>(params);
    // Unlike the single colours above, which numericColor reads, these are a list of texts in base
    // 16.
    const auto colors = NativeFilterFactory::convertColorArray(json::get(params, "colors", std::vector<std::string>()));
    const auto alphas = json::get(params, "alphas", std::vector<float>());
    const auto ratios = json::get(params, "ratios", std::vector<int>());
    // The three lists run in parallel, and the shortest sets the number of stops: three colours,
    // two alphas and three ratios give two stops. A missing list counts as empty and gives none.
    for (std::size_t stop = 0; stop < std::min({colors.size(), alphas.size(), ratios.size()}); ++stop) {
        bevel.stops.push_back({colors[stop], alphas[stop], ratios[stop]});
    }
    return bevel;
}

}  // namespace

std::optional<TextFilter> NativeFilterFactory::createNativeFilter(const Json& params) {
    // A missing type reads as an empty text, which matches no name below and ends in nullopt.
    const std::string type = json::get(params, "type", "");
    if (type == "glow_filter") {
        return readGlow(params);
    }
    if (type == "drop_shadow") {
        return readShadow(params);
    }
    if (type == "bevel") {
        return readBevel(params);
    }
    if (type == "gradient_bevel") {
        return readGradientBevel(params);
    }
    return std::nullopt;
}

std::vector<Color> NativeFilterFactory::convertColorArray(const std::vector<std::string>& texts) {
    std::vector<Color> colors;
    // Keeps the order and length of the input, which readGradientBevel relies on to pair each
    // colour with the alpha and ratio at the same index.
    std::ranges::transform(texts, std::back_inserter(colors), hexadecimalColor);
    return colors;
}

}  // namespace pellamor
