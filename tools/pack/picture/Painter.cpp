/*
 * Paints a tree of JSON drawings into a bitmap. paint() sizes a layer and hands the root to
 * place(), which sets up the transform and sends the content either straight to the layer or
 * through a sheet of its own, where clip, effects, blend and alpha can act on the finished
 * drawing. paintContent() picks the painter for the kind and, for a group, calls place() again for
 * each part. Mistakes in the content surface as ContentError, which nothing here catches.
 */
#include "pack/picture/Painter.h"

#include "pack/picture/Effects.h"
#include "pack/picture/Shapes.h"
#include "pack/support/Json.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>

namespace pellamor::pack {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
// A scale of zero would give cairo a matrix without an inverse, which puts the context into a
// lasting error state.
constexpr double SMALLEST_SCALE = 1e-3;

double scaleOf(const Json& drawing, const char* axis) {
    return drawing.value("scale", 1.0) * drawing.value(axis, 1.0);
}

/// Applies a drawing's placement; false when that leaves nothing to see.
bool transform(cairo_t* context, const Json& placement) {
    const double scaleX = scaleOf(placement, "scaleX");
    const double scaleY = scaleOf(placement, "scaleY");
    // Tested by magnitude, so negative scales pass and mirror the drawing. The context is still
    // untouched when this returns false.
    if (std::min(std::abs(scaleX), std::abs(scaleY)) < SMALLEST_SCALE) {
        return false;
    }
    cairo_translate(context, placement.value("x", 0.0), placement.value("y", 0.0));
    cairo_rotate(context, placement.value("rotate", 0.0) * DEGREE);
    // Points are scaled, then skewed, then rotated, then moved. With a skew of 45 and a scaleY of
    // 2, the point (0, 10) goes to (20, 20) before the rotation.
    const cairo_matrix_t shape{scaleX, 0, std::tan(placement.value("skew", 0.0) * DEGREE) * scaleY, scaleY, 0, 0};
    cairo_transform(context, &shape);
    return true;
}

cairo_operator_t blendOf(const Json& drawing) {
    static const std::map<std::string, cairo_operator_t> BLENDS = {
        {"normal", CAIRO_OPERATOR_OVER},       {"add", CAIRO_OPERATOR_ADD},   {"screen", CAIRO_OPERATOR_SCREEN},
        {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"atop", CAIRO_OPERATOR_ATOP}, {"erase", CAIRO_OPERATOR_DEST_OUT},
        {"overlay", CAIRO_OPERATOR_OVERLAY}};
    const auto found = BLENDS.find(drawing.value("blend", "normal"));
    if (found == BLENDS.end()) {
        // The key must exist here, since its default, "normal", is in the table.
        throw ContentError("unknown blend " + drawing["blend"].dump());
    }
    return found->second;
}

// Alpha needs a sheet because overlapping parts faded one by one would show through each other. A
// part with a blend needs one around it so that, for example, "erase" cuts into its own group and
// not into what lies below. Looking at the direct layers is enough, as a nested group is asked
// again in its own place() call.
bool needsOwnLayer(const Json& drawing) {
    const auto blends = [](const Json& part) { return part.contains("blend"); };
    return drawing.contains("effects") || drawing.contains("clip") || blends(drawing) ||
           drawing.value("alpha", 1.0) < 1 || std::ranges::any_of(optional(drawing, "layers"), blends);
}

void paintSvg(cairo_t* context, const std::string& document, const Json& drawing) {
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    const double width = required(drawing, "w");
    const double height = required(drawing, "h");
    // Centred on the origin, like the other kinds of drawing.
    const RsvgRectangle viewport{-width / 2, -height / 2, width, height};
    if (document.find("<feDropShadow") != std::string::npos) {
        throw ContentError("SVG: feDropShadow would hide its element; use d.shadow, or blur, offset and merge");
    }
    if (!svg || rsvg_handle_render_document(svg.get(), context, &viewport, &error) == 0) {
        // Takes over the error so that it is freed once its message has been copied into the
        // exception.
        const Handle<GError, g_error_free> failure(error);
        throw ContentError(std::string("SVG: ") + failure->message);
    }
}

bool sameDigits(std::string_view text, std::string_view colour) {
    return std::ranges::equal(text, colour, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// The document with each colour of the drawing's "recolor" put in place of another: {"#ffb300": "#e53935"}.
/// A colour that the document lacks is a mistake, since the picture would then not change as meant.
std::string recoloured(std::string document, const Json& drawing) {
    // The pairs run one after another over the changed document, so a colour put in by one pair
    // can be replaced by a later one.
    for (const auto& [from, to] : optional(drawing, "recolor").items()) {
        const std::string replacement = to.get<std::string>();
        bool found = false;
        for (size_t at = document.find('#'); at != std::string::npos; at = document.find('#', at + 1)) {
            const size_t end = at + from.size();
            // The character after the match must not be a hex digit; otherwise "#fff" would also
            // match the start of "#ffffff".
            if (end <= document.size() && sameDigits(std::string_view(document).substr(at, from.size()), from) &&
                (end == document.size() || std::isxdigit(static_cast<unsigned char>(document[end])) == 0)) {
                document.replace(at, from.size(), replacement);
                found = true;
            }
        }
        if (!found) {
            throw ContentError("recolor: the picture has no colour " + from);
        }
    }
    return document;
}

// One list serves all kinds, so it does not show whether a key suits the kind at hand. The entries
// of "places" do not pass through here.
void checkKeys(const Json& drawing) {
    // clang-format off
    allowKeys(drawing, {
        "draw", "w", "h", "margin", "name", "density", "trim", "page",
        "x", "y", "rotate", "scale", "scaleX", "scaleY", "skew", "alpha", "blend", "clip", "effects",
        "fill", "stroke", "strokeWidth", "dash", "radius", "from", "to", "points", "d",
        "text", "font", "size", "spacing", "leading", "arc", "art", "svg", "recolor", "layers", "places"});
    // clang-format on
}

}  // namespace

Bitmap Painter::paint(const Json& drawing, double density) const {
    const auto side = [&](const char* length, const char* axis) {
        // The margin is scaled along with the drawing: a w of 100, a margin of 10 and a scale of
        // 0.5 make 60 units, or 120 pixels at density 2. Rotation, skew and x or y do not enlarge
        // the picture.
        const double units = required(drawing, length).get<double>() + 2 * drawing.value("margin", 0.0);
        return units * std::abs(scaleOf(drawing, axis));
    };
    const double width = side("w", "scaleX");
    const double height = side("h", "scaleY");
    if (std::min(width, height) <= 0 || std::max(width, height) * density > MAX_TEXTURE_SIZE) {
        throw ContentError(fmt::format("a picture of {} x {} at density {} is empty or over {} pixels", width, height,
                                       density, MAX_TEXTURE_SIZE));
    }
    const auto pixels = [&](double units) { return std::max(static_cast<int>(std::lround(units * density)), 1); };
    const Layer layer(pixels(width), pixels(height));
    // Uses the rounded pixel size instead of `density`, so the drawing fills the bitmap exactly:
    // 10.3 units at density 1 are squeezed into 10 pixels.
    cairo_scale(layer.context(), layer.width() / width, layer.height() / height);
    cairo_translate(layer.context(), width / 2, height / 2);
    place(layer, drawing);
    return layer.toBitmap();
}

void Painter::place(const Layer& layer, const Json& drawing) const {
    checkKeys(drawing);
    cairo_save(layer.context());
    if (transform(layer.context(), drawing)) {
        if (needsOwnLayer(drawing)) {
            placeThroughLayer(layer, drawing);
        } else {
            paintContent(layer, drawing);
        }
    }
    cairo_restore(layer.context());
    // Cairo keeps the first error in the context and ignores later calls, so one check here covers
    // all the drawing above.
    if (const cairo_status_t status = cairo_status(layer.context()); status != CAIRO_STATUS_SUCCESS) {
        throw ContentError(cairo_status_to_string(status));
    }
}

// The sheets have the layer's size and matrix, so pixels line up and can be combined at (0, 0).
// The order matters: content, clip, effects, then blend and alpha, so that a shadow follows the
// clipped outline and fades with its drawing.
void Painter::placeThroughLayer(const Layer& layer, const Json& drawing) const {
    cairo_matrix_t matrix;
    cairo_get_matrix(layer.context(), &matrix);
    const auto newLayer = [&] {
        Layer sheet(layer.width(), layer.height());
        cairo_set_matrix(sheet.context(), &matrix);
        return sheet;
    };
    const Layer own = newLayer();
    paintContent(own, drawing);
    if (drawing.contains("clip")) {
        const Layer mask = newLayer();
        // The clip is a drawing in its own right, placed relative to the centre of the drawing it
        // clips. Its alpha decides how much stays.
        place(mask, drawing["clip"]);
        own.draw(mask, 0, 0, CAIRO_OPERATOR_DEST_IN);
    }
    const Area ink = own.ink();
    if (ink.width == 0) {
        return;
    }
    const Json& effects = optional(drawing, "effects");
    // Pixels to the unit, as the square root of the change in area: a matrix that stretches by 4
    // and 1 gives 2, and rotation makes no difference.
    const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    // Effects run on the ink plus the reach they need, not on the whole sheet.
    const Area area = ink.grown(reachOfEffects(effects, scale), own.width(), own.height());
    Layer part = own.cropped(area);
    applyEffects(part, effects, scale);
    layer.draw(part, area.x, area.y, blendOf(drawing), drawing.value("alpha", 1.0));
}

void Painter::paintContent(const Layer& layer, const Json& drawing) const {
    const std::string kind = required(drawing, "draw");
    cairo_t* context = layer.context();
    if (kind == "group") {
        // Stands in for missing "places": one empty placement, which leaves the transform as it is
        // and paints the layers once.
        static const Json ONCE = Json::array({Json::object()});
        for (const Json& placement : drawing.contains("places") ? drawing["places"] : ONCE) {
            cairo_save(context);
            if (transform(context, placement)) {
                for (const Json& part : required(drawing, "layers")) {
                    place(layer, part);
                }
            }
            cairo_restore(context);
        }
    } else if (kind == "art") {
        paintSvg(context, recoloured(_clipArt.document(required(drawing, "art")), drawing), drawing);
    } else if (kind == "svg") {
        paintSvg(context, recoloured(required(drawing, "svg"), drawing), drawing);
    } else if (kind == "text") {
        paintText(context, drawing);
    } else if (kind == "rect" || kind == "ellipse" || kind == "polygon" || kind == "path") {
        paintShape(context, drawing);
    } else {
        throw ContentError("unknown kind of drawing '" + kind + "'");
    }
}

}  // namespace pellamor::pack
