/*
 * Registers text styles, built in and from JSON, and looks them up by id to compare the filters
 * they hold.
 */
#include "scenes/display/TTFStyles.h"

#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using TTFStylesTest = RuntimeTest;

TEST_F(TTFStylesTest, AnUnknownStyleIsEmptyAtFirstAndNoneOnceAnyIsRegistered) {
    // Before any registration the answer is a set with no filters; afterwards it is nullopt, which
    // is not the same value.
    EXPECT_EQ(TTFStyles::getStyle("unknown"), TextFilters());
    TTFStyles::registerEmbeddedStyles();
    EXPECT_EQ(TTFStyles::getStyle("unknown"), std::nullopt);
    for (const char* usedByCode : {"black_glow", "glow_and_shadow", "dark_green_thin_style"}) {
        EXPECT_FALSE(TTFStyles::filtersOf(usedByCode).empty()) << usedByCode;
    }

    // An entry with a known id replaces the style, so one without filters empties it.
    TTFStyles::processStylesFromJson(json::parse(R"([{"id": "black_glow"}])"));
    EXPECT_EQ(TTFStyles::getStyle("black_glow"), TextFilters());
}

TEST_F(TTFStylesTest, FiltersTakeTheirParametersOrTheDefaults) {
    TTFStyles::processStylesFromJson(json::parse(R"([{"id": "all", "filters": [
        {"type": "glow_filter", "quality": 1},
        {"type": "unheard_of"},
        {"type": "drop_shadow", "color": "0x006600", "distance": 0, "blurX": 1.25, "strength": 10, "inner": true},
        {"type": "bevel", "quality": 1, "shadowColor": "255", "highlightAlpha": 0.5},
        {"type": "gradient_bevel", "colors": ["0x861526", "dc3e56"], "alphas": [1, 0.5], "ratios": [0, 255]}]}])"));

    // Four filters come from five entries, as the unknown type is skipped. Colours are read as hex
    // with or without 0x, yet "255" is the number 255.
    const TextFilters expected = {
        TextGlow{BLACK, 1, {4, 4, 1, 3}},
        TextShadow{0, 45, 0x006600, 1, {1.25F, 4, 10, 3}, true},
        TextBevel{4, 45, WHITE, 0.5F, 255, 1, {4, 4, 1, 1}},
        TextGradientBevel{1, 45, {{0x861526, 1, 0}, {0xdc3e56, 0.5F, 255}}, {4, 4, 1, 3}},
    };
    EXPECT_EQ(TTFStyles::getStyle("all"), expected);
}

}  // namespace
}  // namespace pellamor
