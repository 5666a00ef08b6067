/*
 * Turns the text of an SVG path into calls on a cairo context in one pass, drawing each command
 * once its numbers are read. The loop in trace picks the command and the origin, and step reads
 * the numbers through point and number, which move one shared position on. The pen's place, the
 * subpath's start and the last control point carry over between commands. Bad text throws, and
 * what was added before it stays in the context's path.
 */
#include "pack/picture/SvgPath.h"

#include "pack/support/ContentError.h"

#include <charconv>
#include <complex>
#include <numbers>

namespace pellamor::pack {

namespace {

using Point = std::complex<double>;

class PathTracer {
public:
    PathTracer(cairo_t* context, const std::string& data) : _context(context), _data(data) {}

    void trace() {
        char command = 0;
        while (skipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(_data[_position])) != 0) {
                command = _data[_position++];
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M 0 0 5 5" moves to (0, 0) and draws to
                // (5, 5).
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // A close reads no numbers, so repeating it would leave the position where it is
                // and the loop would never end.
                fail();
            }
            // Set once per command, so that all points of a relative curve count from where the
            // curve began.
            _origin = std::islower(command) != 0 ? _current : Point();
            step(static_cast<char>(std::toupper(command)));
        }
    }

private:
    void step(char command) {
        // The last control point, reflected in the current point. Lines, moves, arcs and closes
        // make the two equal, so a smooth curve after them has its first control at the current
        // point.
        const Point mirrored = 2.0 * _current - _control;
        switch (command) {
        case 'M':
            _start = _control = _current = point();
            return cairo_move_to(_context, _current.real(), _current.imag());
        case 'L':
            return lineTo(point());
        case 'H':
            return lineTo({_origin.real() + number(), _current.imag()});
        case 'V':
            return lineTo({_current.real(), _origin.imag() + number()});
        case 'C':
            return cubic(point());
        case 'S':
            return cubic(mirrored);
        case 'Q':
            return quadratic(point());
        case 'T':
            return quadratic(mirrored);
        case 'A':
            return arc();
        case 'Z':
            _control = _current = _start;
            return cairo_close_path(_context);
        default:
            fail();
        }
    }

    void lineTo(Point end) {
        _control = _current = end;
        cairo_line_to(_context, end.real(), end.imag());
    }

    void curveTo(Point first, Point second, Point end) {
        _current = end;
        cairo_curve_to(_context, first.real(), first.imag(), second.real(), second.imag(), end.real(), end.imag());
    }

    void cubic(Point first) {
        _control = point();
        curveTo(first, _control, point());
    }

    void quadratic(Point control) {
        const Point end = point();
        _control = control;
        // The same curve as a cubic, whose controls lie two thirds of the way from each end to the
        // single control.
        curveTo((_current + 2.0 * control) / 3.0, (end + 2.0 * control) / 3.0, end);
    }

    void arc() {
        double radiusX = std::abs(number());
        double radiusY = std::abs(number());
        const double tilt = number() * std::numbers::pi / 180;
        const bool large = number() != 0;
        const bool clockwise = number() != 0;
        const Point end = point();
        // A zero radius or chord would lead to a division by zero below.
        if (radiusX == 0 || radiusY == 0 || end == _current) {
            return lineTo(end);
        }
        // Half the chord, in the space where the ellipse is the unit circle. Radii too short for it grow.
        const Point upright = (end - _current) / 2.0 * std::polar(1.0, -tilt);
        Point half(upright.real() / radiusX, upright.imag() / radiusY);
        const double growth = std::max(std::abs(half), 1.0);
        half /= growth;
        // Rounding may leave a grown chord's half slightly longer than 1, and the root of a
        // negative number would spoil the arc.
        const double rise = std::sqrt(std::max(1 / std::norm(half) - 1, 0.0));
        // From (0, 0) to (6, 0) with both radii 5, half is 0.6 and rise 1.333, so the centre lies
        // 0.8 radii, or 4 units, off the chord's middle. The flags choose the side.
        const Point centre = half * Point(0, large == clockwise ? -rise : rise);
        const Point middle = (_current + end) / 2.0;
        // Cairo does not save the path with its state, so the arc stays when the tilt and scale
        // are undone.
        cairo_save(_context);
        cairo_translate(_context, middle.real(), middle.imag());
        cairo_rotate(_context, tilt);
        cairo_scale(_context, radiusX * growth, radiusY * growth);
        (clockwise ? cairo_arc : cairo_arc_negative)(_context, centre.real(), centre.imag(), 1,
                                                     std::arg(-half - centre), std::arg(half - centre));
        cairo_restore(_context);
        _control = _current = end;
    }

    bool skipBlanks() {
        _position = std::min(_data.find_first_not_of(" ,\t\n", _position), _data.size());
        return _position < _data.size();
    }

    double number() {
        skipBlanks();
        double value = 0;
        const auto [end, error] = std::from_chars(_data.data() + _position, _data.data() + _data.size(), value);
        if (error != std::errc()) {
            fail();
        }
        // Reading goes on right after the number, so "10-5" gives 10 and then -5.
        _position = end - _data.data();
        return value;
    }

    Point point() {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated.
        const double x = number();
        return _origin + Point(x, number());
    }

    [[noreturn]] void fail() const { throw ContentError("bad path after '" + _data.substr(0, _position) + "'"); }

    cairo_t* _context;
    const std::string& _data;
    size_t _position = 0;
    Point _origin;
    Point _start;
    Point _current;
    Point _control;
};

}  // namespace

void traceSvgPath(cairo_t* context, const std::string& data) {
    PathTracer(context, data).trace();
}

}  // namespace pellamor::pack
