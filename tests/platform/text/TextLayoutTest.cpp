/*
 * Checks text from markup and font lookup through to wrapped, scaled and aligned lines. Most tests
 * use a synthetic bitmap font with fixed metrics, so expected sizes can be worked out by hand
 * instead of measured. Layout cases call shaping and line breaking directly, while font cases
 * compare the text bounds of a real field. The fixture registers the synthetic font for each test,
 * so a test may unregister it.
 */
#include "platform/text/TextLayout.h"

#include "platform/AssetError.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using testing::HasSubstr;

/// At its own size every glyph is 10 wide and a line 20 high; "AV" is kerned by -4.
std::string blockFont() {
    std::string xml = R"(<font><info size="20"/><common lineHeight="20" base="15"/><chars>)";
    // The range stops at 'z', so "é" has no glyph here, which the fallback test relies on.
    for (int id = ' '; id <= 'z'; ++id) {
        xml += fmt::format(R"(<char id="{}" x="0" y="0" width="10" height="10" yoffset="5" xadvance="10"/>)", id);
    }
    return xml + R"(</chars><kernings><kerning first="65" second="86" amount="-4"/></kernings></font>)";
}

class TextLayoutTest : public RuntimeTest {
protected:
    TextLayoutTest() { Fonts::instance().registerBitmapFont("block", Texture::empty(10, 10), blockFont()); }

    static TextLayout layOut(const std::string& text, const TextFrame& frame) {
        return layOutText(shapeText({{cleanText(text), {"block", 20}}}), frame);
    }

    /// The words in view, with a bar between lines.
    static std::string wordsOf(const TextLayout& layout) {
        std::string words;
        // Blank glyphs are skipped but keep their place in the array, so a visible glyph that does
        // not directly follow the previous one had a blank before it. The change of line is tested
        // first, so a wrapped gap gives a bar and no space.
        const Glyph* previous = nullptr;
        for (const Glyph& glyph : layout.glyphs) {
            if (!glyph.isBlank()) {
                words += !previous                              ? ""
                         : previous->origin.y != glyph.origin.y ? "|"
                         : previous + 1 != &glyph               ? " "
                                                                : "";
                words += static_cast<char>(glyph.id);
                previous = &glyph;
            }
        }
        return words;
    }

    static float widthOf(const std::string& text, const std::string& font, bool bold = false) {
        return make<TextField>(1000, 100, text, font, 20, BLACK, bold)->textBounds().width;
    }
};

TEST_F(TextLayoutTest, WrapsAtGapsAndKeepsWhatFits) {
    // "one two" is 7 glyphs, 70 wide: it fits a box of 70 and breaks at 69. A hyphen ends a line
    // inside a word but stays with the number after it. A long word is split by letters, yet
    // "128,450" stays whole although it is 70 wide in 60. A height of 40 holds two lines and drops
    // the third, but the first line is kept even in a height of 2.
    const struct {
        std::string text;
        Size box;
        std::string shown;
    } cases[] = {
        {"one two three", {70, 100}, "one two|three"},
        {"one two three", {69, 100}, "one|two|three"},
        {"one\r\ntwo\rsix\tten", {200, 100}, "one|two|six ten"},
        {"well-known", {60, 100}, "well-|known"},
        {"bet -500", {60, 100}, "bet|-500"},
        {"abcdefgh", {30, 100}, "abc|def|gh"},
        {"one two six", {30, 40}, "one|two"},
        {"low box", {100, 2}, "low box"},
        {"128,450", {60, 20}, "128,450"},
        {"", {60, 20}, ""},
    };
    for (const auto& [text, box, shown] : cases) {
        EXPECT_EQ(wordsOf(layOut(text, {box})), shown);
    }
}

TEST_F(TextLayoutTest, AutoScaleShrinksRatherThanBreakAWordOrDropALine) {
    const struct {
        std::string text;
        Size box;
        float size;
        std::string shown;
    } cases[] = {
        {"fits", {100, 100}, 20, "fits"},
        {"one two", {40, 40}, 20, "one|two"},
        {"JACKPOT", {35, 200}, 10, "JACKPOT"},
        {"one two", {56, 20}, 16, "one two"},
        {"aa bb cc dd", {20, 37}, 9.5, "aa|bb|cc|dd"},
    };
    // Wrapping comes before shrinking: "one two" in 40 by 40 takes two lines at full size.
    // "JACKPOT" needs 7 glyphs in 35, so 5 each and size 10. In 56 by 20 a second line would not
    // fit, so 7 glyphs share 56, which gives 8 each and size 16.
    for (const auto& [text, box, size, shown] : cases) {
        const TextLayout layout = layOut(text, {.size = box, .autoScale = true});
        EXPECT_FLOAT_EQ(layout.styles.front().size, size) << text;
        EXPECT_EQ(wordsOf(layout), shown);
    }
}

TEST_F(TextLayoutTest, AlignsAndSizesTheField) {
    const auto field = make<TextField>(100, 60, "AV two ", "block", 20);
    // The kerned pair is 16 wide, the gap 10 and "two" 30, which makes 56; the trailing space does
    // not count. Centred in 100 by 60, that starts at 22, 20.
    EXPECT_EQ(field->textBounds(), (Rect{22, 20, 56, 20}));
    field->setKerning(false);
    field->setHAlign(HAlign::Right);
    field->setVAlign(VAlign::Bottom);
    EXPECT_EQ(field->textBounds(), (Rect{40, 40, 60, 20}));

    field->setSize({30, 5});
    EXPECT_EQ(field->scaleX(), 1);
    // A width of 30 wraps the text into two lines, 40 high. The next mode starts again from the
    // height of 5 that was set, not from those 40.
    field->setAutoSize(AutoSize::Vertical);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 30, 40}));
    field->setAutoSize(AutoSize::Horizontal);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 60, 5}));
    field->setAutoSize(AutoSize::Both);
    field->setFontSize(10);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 30, 10}));
    EXPECT_EQ(field->hitTest({29, 9}), field.get());
    EXPECT_EQ(field->hitTest({31, 9}), nullptr);
}

TEST_F(TextLayoutTest, ReadsMarkup) {
    std::string told;
    const char* text =
        "a<B>b<font color='#ff0000' size=\"+2\" face=X><i>c</b>d<br/>1 < 2 &amp; &#233;&no;<x></i>&#xd800;";
    for (const auto& [run, format] : parseMarkup(text, {"F", 10})) {
        if (!run.empty()) {
            told += fmt::format("[{} {}{} {:x}{}{}]", run, format.fontName, format.size, format.color,
                                format.bold ? " b" : "", format.italic ? " i" : "");
        }
    }
    // Closing the bold tag also ends the font and italic tags opened inside it, so "d" is back to
    // the initial format. Unknown tags and stray closing tags vanish, while unknown entities and a
    // surrogate code stay as written.
    EXPECT_EQ(told, "[a F10 0][b F10 0 b][c X12 ff0000 b i][d\n1 < 2 & é&no;&#xd800; F10 0]");
}

TEST_F(TextLayoutTest, FallsBackToTheDefaultFont) {
    const float plain = widthOf("é", "unknown");
    EXPECT_GT(plain, 0);
    // The fallback works glyph by glyph: "a" keeps its 10 and just "é" comes from the default
    // font.
    EXPECT_FLOAT_EQ(widthOf("aé", "block"), 10 + plain);
    EXPECT_FLOAT_EQ(widthOf("é\U0001F600", "unknown"), plain);
    EXPECT_FLOAT_EQ(widthOf("\xff\xc3", "unknown"), widthOf("??", "unknown"));

    writeFile(temp.path() / "broken.ttf", "not a font");
    Fonts::instance().registerOutlineFont("block", temp.path() / "broken.ttf");
    // A bitmap font wins over an outline font of the same name, so the unreadable file matters
    // once the bitmap font is gone.
    EXPECT_EQ(widthOf("a", "block"), 10);
    Fonts::instance().unregisterBitmapFont("block");
    EXPECT_FLOAT_EQ(widthOf("é", "block"), plain);
    EXPECT_THAT(takeErrors(), HasSubstr("broken.ttf"));
    widthOf("again", "block");
}

TEST_F(TextLayoutTest, EmboldensOnlyALightFont) {
    const std::filesystem::path family = "/usr/share/fonts/opentype/league-spartan";
    Fonts::instance().registerOutlineFont("light", family / "LeagueSpartan-Light.otf");
    Fonts::instance().registerOutlineFont("heavy", family / "LeagueSpartan-ExtraBold.otf");
    EXPECT_GT(widthOf("SPIN", "light", true), widthOf("SPIN", "light"));
    EXPECT_EQ(widthOf("SPIN", "heavy", true), widthOf("SPIN", "heavy"));
}

TEST_F(TextLayoutTest, RefusesABrokenBitmapFontByName) {
    const auto withGlyph = [](std::string_view attributes) {
        return fmt::format(R"(<font><info size="9"/><common lineHeight="9"/><chars><char {}/></chars></font>)",
                           attributes);
    };
    // In order: malformed XML, a font without its metrics, a glyph that reaches x = 16 on a
    // texture 10 wide, and an advance that is not a number.
    for (const std::string& xml : {std::string("<font"), std::string("<font/>"), withGlyph(R"(x="8" width="8")"),
                                   withGlyph(R"(xadvance="nan")")}) {
        EXPECT_THAT([&] { Fonts::instance().registerBitmapFont("digits", Texture::empty(10, 10), xml); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("digits")));
    }
    EXPECT_FALSE(Fonts::instance().hasBitmapFont("digits"));
}

}  // namespace
}  // namespace pellamor
