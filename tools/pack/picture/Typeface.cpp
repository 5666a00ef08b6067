/*
 * Finds installed fonts by file name, lays out lines of text with HarfBuzz and hands glyph
 * outlines to cairo. Fonts are loaded once, into a map that all callers share, and are not changed
 * afterwards. A caller gets a font from named, passes text to shape, and then traces the glyph
 * indices that shape returned. HarfBuzz works in font units here, and dividing by the units per em
 * turns its results into ems.
 */
#include "pack/picture/Typeface.h"

#include "pack/support/ContentError.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace pellamor::pack {

namespace {

constexpr auto FONT_FOLDER = "/usr/share/fonts";

// Passes HarfBuzz's outline calls on to the cairo context given as draw data. Quadratic curves
// need no function here: HarfBuzz turns them into cubic ones by default.
hb_draw_funcs_t* makePen() {
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        pen, [](auto*, void* to, auto*, float x, float y, void*) { cairo_move_to(static_cast<cairo_t*>(to), x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        pen, [](auto*, void* to, auto*, float x, float y, void*) { cairo_line_to(static_cast<cairo_t*>(to), x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        pen,
        [](auto*, void* to, auto*, float x1, float y1, float x2, float y2, float x, float y, void*) {
            cairo_curve_to(static_cast<cairo_t*>(to), x1, y1, x2, y2, x, y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        pen, [](auto*, void* to, auto*, void*) { cairo_close_path(static_cast<cairo_t*>(to)); }, nullptr, nullptr);
    return pen;
}

}  // namespace

const Typeface& Typeface::named(const std::string& fileName) {
    static std::mutex mutex;
    static std::map<std::string, Typeface> loaded;
    // Held during the search and the loading too, so that two threads cannot load the same font
    // twice.
    const std::scoped_lock lock(mutex);
    if (const auto found = loaded.find(fileName); found != loaded.end()) {
        return found->second;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(FONT_FOLDER)) {
        if (file.path().filename() == fileName) {
            // A map's entries stay in place as others are added, and none is removed, so the
            // returned reference lasts.
            return loaded.try_emplace(fileName, file.path().string()).first->second;
        }
    }
    throw ContentError("the font file '" + fileName + "' is not installed");
}

Typeface::Typeface(const std::string& path) {
    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // The font keeps its own reference to the face, and the face to the file's data, so both
    // handles may let go here.
    _font.reset(hb_font_create(face.get()));
    _unitsPerEm = hb_face_get_upem(face.get());
    hb_font_make_immutable(_font.get());
}

Typeface::Line Typeface::shape(const std::string& text, double spacing) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    // Set before the guess, which would otherwise take the language from the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Line line;
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, this field holds a glyph index, and 0 is the font's glyph for missing
        // characters.
        if (glyphs[index].codepoint == 0) {
            throw ContentError("the font lacks a character of '" + text + "'");
        }
        const double advance = positions[index].x_advance / _unitsPerEm;
        // Spacing goes between glyphs only: advances of 0.5 and 0.6 with a spacing of 0.1 make a
        // width of 1.2.
        line.width += index == 0 ? 0 : spacing;
        line.glyphs.push_back({glyphs[index].codepoint, line.width + positions[index].x_offset / _unitsPerEm, advance});
        line.width += advance;
    }
    return line;
}

void Typeface::trace(cairo_t* context, unsigned glyph) const {
    static const Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> PEN(makePen());
    cairo_save(context);
    // Font outlines have y pointing up, cairo has it pointing down.
    cairo_scale(context, 1 / _unitsPerEm, -1 / _unitsPerEm);
    hb_font_get_glyph_shape(_font.get(), glyph, PEN.get(), context);
    cairo_restore(context);
}

double Typeface::capHeight() const {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(_font.get(), 'H', &glyph);
    hb_font_get_glyph_extents(_font.get(), glyph, &extents);
    return extents.y_bearing / _unitsPerEm;
}

}  // namespace pellamor::pack
