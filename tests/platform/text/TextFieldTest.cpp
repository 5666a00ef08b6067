/*
 * Draws text fields into a small window and measures the captured pixels: where the ink lies, what
 * outlines, shadows and bevels add, and that extreme values do no harm. Others count how often
 * text is rasterised into the shared sheets and whether its room comes back. The fixture registers
 * an outline font as "heavy", which the fields use unless a test changes it.
 */
#include "platform/text/TextField.h"

#include "platform/text/Fonts.h"
#include "platform/text/PixelArea.h"
#include "platform/text/TextRaster.h"
#include "platform/text/TextSheets.h"
#include "support/DrawingTest.h"

namespace pellamor {
namespace {

constexpr Color RED = 0xff0000;
constexpr Color BLUE = 0x0000ff;
const TextGlow RED_OUTLINE{RED, 1, {4, 4, 10}};

// Drops the alpha, so that the result compares with colours such as RED that have none.
Color colorAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixel(x, y) & WHITE;
}

/// The box around the pixels of exactly that colour.
Rect extentOf(const Bitmap& bitmap, Color color) {
    Rect extent;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (colorAt(bitmap, x, y) == color) {
                const Rect pixel = PixelArea{x, y, 1, 1}.toRect();
                // The first pixel found replaces the empty box, which would otherwise pull the
                // result towards the corner at 0, 0. Blended edge pixels do not match, so the box
                // holds solid colour only.
                extent = extent.isEmpty() ? pixel : extent.united(pixel);
            }
        }
    }
    return extent;
}

class TextFieldTest : public DrawingTest {
protected:
    TextFieldTest() {
        Fonts::instance().registerOutlineFont("heavy",
                                              "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf");
        useScreen(200, 100);
    }

    TextField& addField(const std::string& text, float size) {
        return stage.add<TextField>(200, 100, text, "heavy", size, WHITE);
    }

    TextSheets& sheets = TextSheets::instance();
};

TEST_F(TextFieldTest, CentresCapitalsOnWholePixels) {
    TextField& field = addField("H", 61);
    // Moves the middle of the field to 50.3, off the pixel grid. The ink should snap to whole
    // pixels, so it may be up to 0.75 away.
    field.setY(0.3f);
    for (const char* font : {"heavy", "Verdana"}) {
        field.setFontName(font);
        const Bitmap shot = window.capture();
        const Rect ink = extentOf(shot, WHITE);
        EXPECT_NEAR(ink.center().x, 100, 1) << font;
        EXPECT_NEAR(ink.center().y, 50.3, 0.75) << font;
        // A column just inside the left stem of the H. Right above and below the ink it has to be
        // nearly black, with red below 8, or the edge is smeared over two rows.
        const int stem = static_cast<int>(ink.x) + 1;
        EXPECT_LT(colorAt(shot, stem, static_cast<int>(ink.y) - 1), 0x080000U) << font;
        EXPECT_LT(colorAt(shot, stem, static_cast<int>(ink.bottom())), 0x080000U) << font;
    }
}

TEST_F(TextFieldTest, AStrongGlowIsAnEvenOutlineThatScalesAndSpills) {
    TextField& field = addField("I", 30);
    // Much smaller than the letter, so that text and outline have to show beyond the field. The
    // pivot is set after the size, as it depends on it.
    field.setSize({4, 4});
    field.alignPivot();
    field.setPosition({100, 50});
    field.setTextFilters({RED_OUTLINE});
    for (const float scale : {1.f, 3.f}) {
        field.setScale(scale);
        runFor(1);
        const Bitmap shot = window.capture();
        const Rect ink = extentOf(shot, WHITE);
        const Rect outline = extentOf(shot, RED);
        for (const float width :
             {ink.x - outline.x, ink.y - outline.y, outline.right() - ink.right(), outline.bottom() - ink.bottom()}) {
            // The outline is 3.3 units on all four sides and grows with the field, to about 9.9
            // pixels at scale 3.
            EXPECT_NEAR(width, 3.3 * scale, 1);
        }
    }
}

TEST_F(TextFieldTest, ShadowsAndBevelsFallTowardsTheirAngle) {
    // Between 100 and 156 the gradient is clear, so the middle of the stem keeps the white of the
    // text.
    const std::vector<GradientStop> stops{{RED, 1, 60}, {WHITE, 0, 100}, {WHITE, 0, 156}, {BLUE, 1, 196}};
    const TextBlur sharp{0, 0, 1};
    // An angle of 90 falls downwards. A shadow moved by 6 is therefore seen 2 pixels under the
    // stem, while an inner one shows at the top and leaves the ground below black. At 270 the
    // gradient bevel swaps its ends.
    const struct {
        TextFilter filter;
        std::array<Color, 4> down;  // at the top, middle and foot of a stem, and under it
    } cases[] = {
        {TextShadow{6, 90, RED, 1, sharp}, {WHITE, WHITE, WHITE, RED}},
        {TextShadow{6, 90, RED, 1, sharp, true}, {RED, WHITE, WHITE, BLACK}},
        {TextBevel{6, 90, RED, 1, BLUE, 1, sharp}, {RED, WHITE, BLUE, BLACK}},
        {TextGradientBevel{6, 270, stops, sharp}, {BLUE, WHITE, RED, BLACK}},
        {TextGradientBevel{0, 90, stops}, {RED, WHITE, BLUE, BLACK}},
    };
    TextField& field = addField("I", 80);
    // Measured before any filter is set, as bevels and inner shadows recolour part of the white.
    const Rect ink = extentOf(window.capture(), WHITE);
    for (const auto& [filter, down] : cases) {
        field.setTextFilters({filter});
        const Bitmap shot = window.capture();
        const auto at = [&](float y) { return colorAt(shot, 100, static_cast<int>(y)); };
        EXPECT_EQ((std::array{at(ink.y + 2), at(50), at(ink.bottom() - 2), at(ink.bottom() + 2)}), down);
    }
}

TEST_F(TextFieldTest, DrawsBitmapFontsTintedAndWithoutFilters) {
    const Texture block = Texture::fromBitmap(solidBitmap(8, 8, 0xffffffff), {.density = 2});
    // Takes the name over from the outline font, so the same field now draws glyphs from the
    // texture.
    Fonts::instance().registerBitmapFont("heavy", block, R"(<font><info size="10"/>
        <common lineHeight="14" base="9"/>
        <chars><char id="48" x="0" y="0" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/></chars></font>)");
    TextField& field = addField("00", 20);
    field.setColor(BLUE);
    field.setTextFilters({RED_OUTLINE});
    const Bitmap shot = window.capture();
    // Size 20 doubles a font of size 10. The two advances take 40 pixels and start at 80, and the
    // offset of 1 moves the ink to 82. It is one advance of 20 and one glyph of 16 wide, 36 in
    // all, and its height of 16 is centred on 50.
    EXPECT_EQ(extentOf(shot, BLUE), (Rect{82, 42, 36, 16}));
    EXPECT_TRUE(extentOf(shot, RED).isEmpty());
}

TEST_F(TextFieldTest, RasterisesOnChangeAndWhenAMovingScaleComesToRest) {
    TextField& field = addField("WIN", 30);
    // Returns how many times text was stored in the sheets during these frames, which counts the
    // rasterising.
    const auto playFrames = [&](int frames) {
        const int before = sheets.storeCount();
        for (int i = 0; i < frames; ++i) {
            runtime.step();
            window.capture();
            window.capture();  // a display that is faster than the logic
        }
        return sheets.storeCount() - before;
    };
    EXPECT_EQ(playFrames(2), 1);
    // Neither setting the same text again nor moving the field is a reason to rasterise.
    field.setText("WIN");
    field.setX(3.5f);
    EXPECT_EQ(playFrames(2), 0);

    field.tween(field, 0.5).scale(1.5f);
    // Half a second is 30 steps, so the tween ends within these frames. While the scale moves, the
    // old raster is stretched, with two new ones at most. The sharp one follows once the scale
    // rests.
    EXPECT_LE(playFrames(31), 2);
    EXPECT_EQ(playFrames(10), 1);

    const Bitmap rested = window.capture();
    // Emptying the field lets its text go, so the second call has to bring back exactly the same
    // pixels.
    field.setText("");
    field.setText("WIN");
    EXPECT_EQ(window.capture().pixels, rested.pixels);
}

TEST_F(TextFieldTest, ManyLabelsShareOneSheetAndGiveTheirRoomBack) {
    for (int number = 0; number < 60; ++number) {
        addField(std::to_string(number), 20);
    }
    window.capture();
    // One draw call for sixty fields is possible only if all their texts lie on the same sheet.
    EXPECT_EQ(window.drawCalls(), 1);

    for (int round = 0; round < 8; ++round) {
        stage.disposeChildren();
        // From 800 up to 940, so no text fits the room of the one before. The sheet count stays at
        // 1 only if that room is returned and joined.
        addField("W", 800.f + 20.f * static_cast<float>(round));
        window.capture();
        EXPECT_EQ(sheets.sheetCount(), 1);
    }
}

TEST_F(TextFieldTest, PartsOfALongTextJoinWithoutASeam) {
    const TextLayout layout = layOutText(shapeText({{"A long marquee", {"heavy", 30, WHITE}}}), {{400, 50}});
    // These filters reach beyond the glyphs, so each strip must also take in ink that lies outside
    // its own area, or its edge would show.
    const TextFilters filters{TextBevel{}, RED_OUTLINE, TextShadow{}};
    const TextRaster raster(layout, filters, 1.5f);
    const PixelArea area = raster.area();
    const Bitmap whole = raster.paint(area);

    Bitmap joined(area.width, area.height);
    for (int x = 0; x < area.width; x += 50) {
        // The strips are placed relative to the area's left edge, and the last one is cut where
        // the area ends.
        joined.paste(raster.paint(area.intersected({area.x + x, area.y, 50, area.height})), x, 0);
    }
    const auto alike = [](int first, int second) { return std::abs(first - second) <= 8; };
    EXPECT_TRUE(std::ranges::equal(whole.pixels, joined.pixels, alike));
}

TEST_F(TextFieldTest, SurvivesAbsurdValues) {
    TextField& field = addField("i", 20);
    for (const float absurd : {NAN, INFINITY, -INFINITY, 1e30f, -5.f, 1e-30f}) {
        const TextBlur blur{absurd, absurd, absurd, 1 << 30};
        field.setUnderline(true);
        // Undoes the absurd size of the round before, so that the absurd filters are tried on text
        // that can be drawn. The second half of the round turns this round, with absurd sizes and
        // no filters.
        field.setFontSize(20);
        field.setTextFilters({TextShadow{absurd, absurd, RED, absurd, blur},
                              TextGradientBevel{absurd, absurd, {{RED, absurd, INT_MIN}, {RED, 1, INT_MAX}}}});
        window.capture();

        field.setTextFilters({});
        field.setFontSize(absurd);
        field.setSize({absurd, absurd});
        // True for minus infinity and -5 only, as a comparison with NAN is false, so both ways of
        // scaling get their share of absurd sizes.
        field.setAutoScale(absurd < 0);
        window.capture();
        EXPECT_TRUE(std::isfinite(field.textBounds().right()));
    }
}

}  // namespace
}  // namespace pellamor
