/*
 * Traces shapes and text as cairo paths centred on the origin, then fills and strokes them. The
 * tracing helpers leave a path on the context; fill() and stroke() use it without consuming it,
 * and setPaint() measures it to stretch gradients, so tracing must come first. paintShape() and
 * paintText() clear the path at the end, because cairo's save and restore do not cover it. Text is
 * shaped by shapeLines() in ems and scaled to its size while it is traced.
 */
#include "pack/picture/Shapes.h"

#include "pack/picture/Color.h"
#include "pack/picture/SvgPath.h"
#include "pack/picture/Typeface.h"
#include "pack/support/Json.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace pellamor::pack {

namespace {

using std::numbers::pi;
using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

/// A gradient over the unit square.
Pattern makeGradient(const Json& paint) {
    allowKeys(paint, {"linear", "angle", "radial", "cx", "cy", "r"});
    const bool radial = paint.contains("radial");
    const double x = paint.value("cx", 0.5);
    const double y = paint.value("cy", 0.5);
    const double angle = paint.value("angle", 90.0) * pi / 180;
    // Half the line on either side of (cx, cy), which therefore shifts linear gradients too. The
    // default angle of 90 runs from (0.5, 0) to (0.5, 1), top to bottom.
    const double dx = std::cos(angle) / 2;
    const double dy = std::sin(angle) / 2;
    Pattern pattern(radial ? cairo_pattern_create_radial(x, y, 0, x, y, paint.value("r", 0.5))
                           : cairo_pattern_create_linear(x - dx, y - dy, x + dx, y + dy));
    const Json& stops = required(paint, radial ? "radial" : "linear");
    for (size_t index = 0; index < stops.size(); ++index) {
        const Json& stop = stops.at(index);
        // A stop is a colour or a pair of position and colour. Three plain colours land at 0, 0.5
        // and 1; the lower bound of 1 keeps a single one from dividing by zero.
        const double evenly = static_cast<double>(index) / static_cast<double>(std::max<size_t>(stops.size() - 1, 1));
        const Color color = Color::parse(stop.is_array() ? stop.at(1) : stop);
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.is_array() ? stop.at(0).get<double>() : evenly, color.red,
                                          color.green, color.blue, color.alpha);
    }
    return pattern;
}

/// Selects a colour, or a gradient stretched over the bounds of the current path.
void setPaint(cairo_t* context, const Json& paint) {
    if (paint.is_string()) {
        const Color color = Color::parse(paint);
        cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
        return;
    }
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // Cairo measures in device space, where the bounds of a turned path are too large.
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(context));
    // A fresh context has no transform, so the copied path is measured in the drawing's own
    // coordinates. Nothing is painted with it.
    const Handle<cairo_t, cairo_destroy> upright(cairo_create(cairo_get_target(context)));
    cairo_append_path(upright.get(), path.get());
    cairo_path_extents(upright.get(), &left, &top, &right, &bottom);

    const Pattern pattern = makeGradient(paint.is_array() ? Json{{"linear", paint}} : paint);
    cairo_matrix_t toUnit;
    // Maps the drawing's coordinates to the unit square: for a path from -50 to 50, x = 50 becomes
    // (50 + 50) / 100 = 1. The minimum of one unit avoids a division by zero for a straight
    // horizontal or vertical line.
    cairo_matrix_init_scale(&toUnit, 1 / std::max(right - left, 1.0), 1 / std::max(bottom - top, 1.0));
    cairo_matrix_translate(&toUnit, -left, -top);
    cairo_pattern_set_matrix(pattern.get(), &toUnit);
    cairo_set_source(context, pattern.get());
}

void fill(cairo_t* context, const Json& drawing) {
    if (drawing.contains("fill")) {
        setPaint(context, drawing["fill"]);
        cairo_fill_preserve(context);
    }
}

void stroke(cairo_t* context, const Json& drawing, double width) {
    if (drawing.contains("stroke") && width > 0) {
        const auto dashes = drawing.value("dash", std::vector<double>());
        setPaint(context, drawing["stroke"]);
        cairo_set_line_width(context, width);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // Round caps would reach into the gaps: at width 4 they add 2 to both ends of a dash and
        // close a gap of 4.
        cairo_set_line_cap(context, dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke_preserve(context);
    }
}

/// `radii` is one number, or four: clockwise from the top left corner.
void traceRect(cairo_t* context, double width, double height, const Json& radii) {
    for (int corner = 0; corner < 4; ++corner) {
        const double wanted = radii.is_array() ? radii.at(corner) : radii;
        // At most half the shorter side, so corners cannot overlap: a radius of 30 on 100 x 40
        // becomes 20. Both sides must be positive, which paintShape() sees to.
        const double radius = std::clamp(wanted, 0.0, std::min(width, height) / 2);
        const double x = (width / 2 - radius) * (corner == 1 || corner == 2 ? 1 : -1);
        const double y = (height / 2 - radius) * (corner >= 2 ? 1 : -1);
        // Cairo joins each arc to the previous one with a straight line, and that draws the sides.
        cairo_arc(context, x, y, radius, pi + corner * pi / 2, pi + (corner + 1) * pi / 2);
    }
    cairo_close_path(context);
}

/// With `from` and `to` (degrees, clockwise from the top), only that slice.
void traceEllipse(cairo_t* context, double width, double height, const Json& drawing) {
    cairo_save(context);
    cairo_scale(context, width / 2, height / 2);
    if (drawing.contains("to")) {
        // Starting from the centre makes the outline a slice of pie.
        cairo_move_to(context, 0, 0);
    }
    // Cairo counts from the right, hence the 90 degrees taken off to start at the top.
    cairo_arc(context, 0, 0, 1, (drawing.value("from", 0.0) - 90) * pi / 180,
              (drawing.value("to", 360.0) - 90) * pi / 180);
    cairo_close_path(context);
    // Undone before stroking, or the line would be stretched along with the circle.
    cairo_restore(context);
}

// A blank line between others is kept, while empty text gives no lines at all.
std::vector<Typeface::Line> shapeLines(const Json& drawing) {
    const Typeface& typeface = Typeface::named(required(drawing, "font"));
    std::vector<Typeface::Line> lines;
    std::istringstream text(required(drawing, "text").get<std::string>());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(typeface.shape(line, drawing.value("spacing", 0.0)));
    }
    return lines;
}

/// Traces a line centred on (0, 0), in ems. A positive `radius` arches it, a negative one makes it sag.
void traceLine(cairo_t* context, const Typeface& typeface, const Typeface::Line& line, double radius) {
    for (const auto& glyph : line.glyphs) {
        const double along = glyph.x + glyph.advance / 2 - line.width / 2;
        cairo_save(context);
        if (radius == 0) {
            cairo_translate(context, along, 0);
        } else {
            // The glyph's middle sits on a circle through (0, 0). With a radius of 10 and 5 ems
            // along, it moves to about (4.79, 1.22) and turns by 0.5 radians; a negative radius
            // turns the drop into a rise.
            cairo_translate(context, radius * std::sin(along / radius), radius * (1 - std::cos(along / radius)));
            cairo_rotate(context, along / radius);
        }
        // Steps back from the glyph's middle to its origin and lowers the baseline, so that
        // capitals are centred vertically.
        cairo_translate(context, -glyph.advance / 2, typeface.capHeight() / 2);
        typeface.trace(context, glyph.index);
        cairo_restore(context);
    }
}

}  // namespace

void paintShape(cairo_t* context, const Json& drawing) {
    const std::string kind = drawing["draw"];
    const double strokeWidth = drawing.contains("stroke") ? drawing.value("strokeWidth", 1.0) : 0;
    // The stroke of a rect or an ellipse stays inside its size.
    const double width = drawing.value("w", 0.0) - strokeWidth;
    // The path shrinks by half a stroke on each side: a w of 100 with a stroke of 4 is traced 96
    // wide. Polygons and paths ignore both sizes, so their strokes straddle the outline.
    const double height = drawing.value("h", 0.0) - strokeWidth;
    if (kind == "path") {
        traceSvgPath(context, required(drawing, "d"));
    } else if (kind == "polygon") {
        for (const Json& point : required(drawing, "points")) {
            cairo_line_to(context, point.at(0), point.at(1));
        }
        // Without a fill, the points stay an open line.
        if (drawing.contains("fill")) {
            cairo_close_path(context);
        }
    } else if (width <= 0 || height <= 0) {
        return;
    } else if (kind == "rect") {
        traceRect(context, width, height, drawing.value("radius", Json(0)));
    } else {
        traceEllipse(context, width, height, drawing);
    }
    fill(context, drawing);
    stroke(context, drawing, strokeWidth);
    cairo_new_path(context);
}

double measureText(const Json& drawing) {
    double widest = 0;
    for (const auto& line : shapeLines(drawing)) {
        widest = std::max(widest, line.width);
    }
    return widest * required(drawing, "size").get<double>();
}

void paintText(cairo_t* context, const Json& drawing) {
    const double size = required(drawing, "size");
    const double outline = drawing.contains("stroke") ? drawing.value("strokeWidth", 1.0) : 0;
    // Slanted letters lean out of their advance.
    const double needed = measureText(drawing) + 2 * outline + size / 10;
    // Text is shrunk to fit "w" but never enlarged: 200 needed in a w of 150 gives 0.75. Without
    // "w" the ratio is 1.
    const double fit = std::min(drawing.value("w", needed) / needed, 1.0);
    if (size <= 0 || fit <= 0) {
        return;
    }
    // Left in force on return; the restore in the caller's place() undoes it.
    cairo_scale(context, fit, fit);

    const Typeface& typeface = Typeface::named(drawing["font"]);
    const auto lines = shapeLines(drawing);
    const double leading = drawing.value("leading", 1.0) * size;
    // Centres the lines about 0: three lines with a leading of 20 sit at -20, 0 and 20.
    double y = -leading * (static_cast<double>(lines.size()) - 1) / 2;
    for (const auto& line : lines) {
        cairo_save(context);
        cairo_translate(context, 0, y);
        cairo_scale(context, size, size);
        // Converts the radius to ems and cancels the shrinking: an arc of 300 at size 20 and a fit
        // of 0.75 is 20 ems, which comes out as 20 * 20 * 0.75 = 300.
        traceLine(context, typeface, line, drawing.value("arc", 0.0) / size / fit);
        cairo_restore(context);
        // Drawn before the fill and at twice the width, since the fill then covers the inner half.
        // The em scale is already undone, so the width is in the drawing's units, and a gradient
        // spans each line separately.
        stroke(context, drawing, 2 * outline);
        fill(context, drawing);
        cairo_new_path(context);
        y += leading;
    }
}

}  // namespace pellamor::pack
