/*
 * Shapes text with HarfBuzz and paints glyphs with FreeType, both reading the same font file from
 * memory. The constructor loads the file, sets up both libraries and then measures the font.
 * Shaping works in font units and returns ems. A GlyphPen gives the size, origin and style for
 * inkOf, which predicts a glyph's box, and for paint, which fills it; both take slant and added
 * weight from the same rules, so the two must be changed together.
 */
#include "platform/text/OutlineFont.h"

#include "platform/AssetError.h"
#include "platform/text/PixelBlend.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace pellamor {

namespace {

constexpr float NATIVE_SIZE = 12;
constexpr int HEAVY_WEIGHT = 600;
constexpr float BOLD_GAIN = 0.035f;
constexpr float ITALIC_SLANT = 0.2f;

// Display fonts declare all sorts of line heights, some below their own ink.
constexpr float MIN_LINE_HEIGHT = 1.15f;
constexpr float MAX_LINE_HEIGHT = 1.3f;
constexpr float USUAL_CAP_HEIGHT = 0.7f;
constexpr float MIN_CAP_HEIGHT = 0.4f;

constexpr float SUBPIXELS = 64;
constexpr float FIXED_ONE = 65536;

// Makes a C release function part of the pointer's type, so a handle needs no stored deleter.
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct SpanTarget {
    Bitmap& bitmap;
    Color color;
};

// FreeType calls this for the runs of pixels in a row. Its rows count upwards from the bottom, so
// in a bitmap 20 high its row 0 is row 19.
void paintSpans(int y, int count, const FT_Span* spans, void* user) {
    const auto& [bitmap, color] = *static_cast<SpanTarget*>(user);
    for (const FT_Span& span : std::span(spans, count)) {
        blendSpan(bitmap, span.x, bitmap.height - 1 - y, span.len, color, span.coverage);
    }
}

}  // namespace

// Members are destroyed in reverse order, and the order matters: the face reads the font from the
// blob's memory without a copy, so the library, which takes the face with it, must go before the
// bytes.
struct OutlineFont::Handles {
    Handle<hb_blob_t, hb_blob_destroy> bytes;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  // goes with the library
};

OutlineFont::OutlineFont(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    _handles->bytes.reset(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!_handles->bytes) {
        throw AssetError(file.string(), "the font cannot be read");
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw AssetError(file.string(), "the font engine does not start");
    }
    _handles->library.reset(library);

    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(_handles->bytes.get(), &length));
    FT_Face& face = _handles->face;
    // Zero units per em is refused because the measurements divide by it.
    if (FT_New_Memory_Face(library, bytes, length, 0, &face) != 0 || !FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) ||
        face->units_per_EM == 0) {
        throw AssetError(file.string(), "not an outline font");
    }

    // The shaper holds its own reference to these tables, so this handle may end with the
    // constructor.
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(_handles->bytes.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
    _handles->buffer.reset(hb_buffer_create());
    // With one em scaled to its own number of units, HarfBuzz answers in font units, which divide
    // by _unitsPerEm to give ems.
    hb_font_set_scale(_handles->shaper.get(), face->units_per_EM, face->units_per_EM);
    // Has to come last, since it asks the shaper for the ink of a glyph.
    measure();
}

OutlineFont::~OutlineFont() = default;

void OutlineFont::measure() {
    const FT_Face face = _handles->face;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Must be set before inkOf is called below, which divides by it.
    _unitsPerEm = face->units_per_EM;
    _heavy = (face->style_flags & FT_STYLE_FLAG_BOLD) || (os2 && os2->usWeightClass >= HEAVY_WEIGHT);
    _slanted = face->style_flags & FT_STYLE_FLAG_ITALIC;

    // Measured on a real capital, since the declared cap height is often wrong.
    float capHeight = USUAL_CAP_HEIGHT;
    hb_codepoint_t capital = 0;
    if (hb_font_get_nominal_glyph(_handles->shaper.get(), 'H', &capital)) {
        // At an em of 1 the box comes back in ems. Y points down there, so the top of the "H" is
        // negative and is turned round to give its height.
        capHeight = std::clamp(-inkOf(capital, {.em = {1, 1}}).y, MIN_CAP_HEIGHT, 1.f);
    }
    const float lineHeight = std::clamp(face->height / _unitsPerEm, MIN_LINE_HEIGHT, MAX_LINE_HEIGHT);
    // Centres the capitals in the line. Line height 1.2 and cap height 0.7 give 0.95 above the
    // baseline and 0.25 below, which leaves 0.25 free over the capitals as well.
    _metrics = {(lineHeight + capHeight) / 2, (lineHeight - capHeight) / 2, capHeight};
}

float OutlineFont::nativeSize() const {
    return NATIVE_SIZE;
}

bool OutlineFont::hasGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> OutlineFont::shape(std::string_view text, bool kerning) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    // The buffer is shared by all calls on this font, so shaping changes state although the method
    // is const, and two calls must not overlap. Clearing also drops the direction and language,
    // which are therefore set again.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so it has to follow the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer);
    // HarfBuzz kerns by default, so turning it off takes an explicit 0 over the whole text.
    const hb_feature_t kern{HB_TAG('k', 'e', 'r', 'n'), kerning, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer, &kern, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / _unitsPerEm; };
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index rather than a character. HarfBuzz's y
        // points up, hence the minus on the offset.
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          ems(places[i].x_advance),
                          {ems(places[i].x_offset), -ems(places[i].y_offset)}});
    }
    return glyphs;
}

float OutlineFont::boldGain() const {
    return _heavy ? 0 : BOLD_GAIN;
}

// A face that is italic by itself is not slanted a second time.
float OutlineFont::slantOf(const GlyphPen& pen) const {
    return pen.italic && !_slanted ? ITALIC_SLANT : 0;
}

Rect OutlineFont::inkOf(std::uint32_t glyph, const GlyphPen& pen) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(_handles->shaper.get(), glyph, &extents) || extents.width == 0) {
        return {};
    }
    const float scaleX = pen.em.width / _unitsPerEm;
    const float scaleY = pen.em.height / _unitsPerEm;
    // Flips y to point down and moves points right by the slant times their height above the
    // baseline.
    const Matrix toPixels{scaleX, 0, scaleX * slantOf(pen), -scaleY, pen.origin.x, pen.origin.y};
    // The extents start at the top with a negative height, so the sum is the bottom edge: a
    // bearing of 700 and a height of -710 give a rectangle from -10, 710 high.
    const Rect ink{static_cast<float>(extents.x_bearing), static_cast<float>(extents.y_bearing + extents.height),
                   static_cast<float>(extents.width), static_cast<float>(-extents.height)};
    return toPixels.map(ink).inflated(pen.bold ? boldGain() * pen.em.width : 0);
}

void OutlineFont::paint(std::uint32_t glyph, const GlyphPen& pen, Bitmap& target) const {
    const FT_Face face = _handles->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return;
    }
    FT_Outline& outline = face->glyph->outline;
    // From font units to 64ths of a pixel, as a 16.16 fixed-point factor. At 1000 units per em and
    // 20 pixels it is 83886, which takes 1000 units to 1280, or 20 * 64.
    const auto factor = [this](float pixels) { return std::lround(pixels / _unitsPerEm * SUBPIXELS * FIXED_ONE); };
    const FT_Matrix toSubpixels{factor(pen.em.width), factor(pen.em.width * slantOf(pen)), 0, factor(pen.em.height)};
    FT_Outline_Transform(&outline, &toSubpixels);
    // Comes after the scaling, so the strength is in 64ths of a pixel: an em of 20 gives 45. Only
    // the width grows, so the height of the letters stays.
    if (pen.bold && !_heavy) {
        FT_Outline_EmboldenXY(&outline, std::lround(BOLD_GAIN * pen.em.width * SUBPIXELS), 0);
    }
    // FreeType counts rows from the bottom.
    FT_Outline_Translate(&outline, std::lround(pen.origin.x * SUBPIXELS),
                         std::lround((static_cast<float>(target.height) - pen.origin.y) * SUBPIXELS));

    SpanTarget spans{target, pen.color};
    FT_Raster_Params params{};
    // Direct mode hands spans to the callback instead of filling a FreeType bitmap. The clip box
    // keeps them inside the target, where the callback writes.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = paintSpans;
    params.user = &spans;
    params.clip_box = {0, 0, target.width, target.height};
    FT_Outline_Render(_handles->library.get(), &outline, &params);
}

}  // namespace pellamor
