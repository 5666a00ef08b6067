/*
 * Renders small drawing snippets through the compiler's preview and probes the decoded PNG, by
 * single pixels for colour and placement and by the ink's bounds for text. Each snippet is wrapped
 * in the same 40 by 40 canvas, where a red square named dot is ready for use.
 */
#include "pack/Workshop.h"
#include "pack/picture/Codecs.h"

namespace pellamor::pack {
namespace {

constexpr Pixel CLEAR = {0, 0, 0, 0};
constexpr Pixel RED = {255, 0, 0, 255};
constexpr Pixel BLUE = {0, 0, 255, 255};

class PainterTest : public Workshop {
protected:
    /// The layers on a canvas of 40 x 40 pixels.
    Bitmap paint(const std::string& layers) const {
        const Compiler compiler(_root, _root / "cache");
        // Density 1 makes one canvas unit one pixel, so the cases can give pixel positions
        // directly.
        return decodePng(compiler.previewDrawing(
            "local dot = d.rect(10, 10, '#f00') + d.at(20, 20); d.canvas(40, 40, [" + layers + "]) + d.density(1)"));
    }
};

TEST_F(PainterTest, PutsTheRightColourInTheRightPlace) {
    // The dot is centred on 20, 20 and so covers 15 to 25. Scaled by 2 it covers 10 to 30, and its
    // shadow offset doubles to 10 as well, so y = 38 is blue; an unscaled offset would end at 35.
    // The hard-edged fill runs from red at the top to blue at the bottom, and a clockwise quarter
    // turn brings the blue to the left, at x = 17.
    const struct {
        const char* layers;
        int x;
        int y;
        Pixel expected;
    } cases[] = {
        {"dot + d.alpha(0.2)", 20, 20, {255, 0, 0, 51}},
        {"d.stack(0, 0, [dot + d.at(15, 0)]) + d.rotate(90) + d.at(20, 20)", 20, 35, RED},
        {"dot + d.scale(2) + d.shadow(5, 0, '#00f')", 20, 38, BLUE},
        {"dot + d.inset(3, 0, '#00f')", 20, 16, BLUE},
        {"dot + d.outline('#00f', 4)", 12, 20, BLUE},
        {"dot + d.tone(hue=240)", 20, 20, BLUE},
        {"dot + d.clip(d.rect(4, 10, '#000'))", 16, 20, CLEAR},
        {"dot, d.rect(99, 99, '#00f') + d.blend('atop')", 20, 20, BLUE},
        {"dot, d.rect(99, 99, '#00f') + d.blend('atop')", 5, 5, CLEAR},
        {"dot { fill: [[0.5, '#f00'], [0.5, '#00f']] } + d.rotate(90)", 17, 20, BLUE},
        {"d.path('M5 20a15 15 0 0 1 30 0z', '#f00')", 20, 8, RED},
        {"d.path('M5 20a15 15 0 0 1 30 0z', '#f00')", 20, 30, CLEAR},
        // Only the colour itself is swapped, in either case, and not one that merely begins with its digits.
        {"d.markup(40, 40, '<rect width=\"20\" height=\"40\" fill=\"#FF0000\"/><rect x=\"20\" width=\"20\" "
         "height=\"40\" fill=\"#f00\"/>') + d.recolor({ '#F00': '#00f' }) + d.at(20, 20)",
         30, 20, BLUE},
        {"d.markup(40, 40, '<rect width=\"20\" height=\"40\" fill=\"#FF0000\"/><rect x=\"20\" width=\"20\" "
         "height=\"40\" fill=\"#f00\"/>') + d.recolor({ '#F00': '#00f' }) + d.at(20, 20)",
         10, 20, RED},
    };
    for (const auto& [layers, x, y, expected] : cases) {
        EXPECT_EQ(paint(layers).at(x, y), expected) << layers;
    }
}

TEST_F(PainterTest, ShrinksTextToFitItsWidth) {
    // The ink is measured with its stroke, so the outline has to fit into the 20 pixels too.
    const Area ink = paint("d.text('WWWWW', 30, w=20) + d.stroke('#000', 3) + d.at(20, 20)").ink();
    EXPECT_NEAR(ink.width, 19, 1);
    EXPECT_NEAR(ink.y + ink.height / 2.0, 20, 1);
}

}  // namespace
}  // namespace pellamor::pack
