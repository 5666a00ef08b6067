/*
 * Draws a payline as stretched and rotated images between consecutive points, and replaces the
 * piece inside a cell with a frame when that cell is highlighted. The points come in left and
 * right pairs, one pair a column, so _crossings and _frames share the column as their index.
 */
#include "games/slot/component/Line.h"

#include "platform/display/Image.h"

#include <cmath>

namespace pellamor::slot {
namespace {

/// Closes the gap on the outside of a bend.
constexpr float PIECE_OVERLAP = 6;

Ref<Image> makePiece(Point from, Point to, Color color, const Texture& texture) {
    const Point way = to - from;
    auto piece = make<Image>(texture);
    piece->setSmoothing(Smoothing::Trilinear);
    // With the pivot on the left edge, the piece starts at `from` and turns about that point.
    piece->alignPivot(HAlign::Left, VAlign::Center);
    piece->setPosition(from);
    piece->setWidth(way.length() + PIECE_OVERLAP);
    piece->setRotation(std::atan2(way.y, way.x));
    piece->setColor(color);
    return piece;
}

}  // namespace

Line::Line(const std::vector<Point>& points, Color color, const Texture& lineTexture, const Texture& frameTexture) {
    for (std::size_t from = 0; from + 1 < points.size(); ++from) {
        Image& piece = addChild(makePiece(points[from], points[from + 1], color, lineTexture));
        // Pieces that start at an even point cross a cell; the others join two columns. Six points
        // give pieces 0 to 4, of which 0, 2 and 4 are crossings, matching the three frames below.
        if (from % 2 == 0) {
            _crossings.push_back(&piece);
        }
    }
    for (std::size_t left = 0; left + 1 < points.size(); left += 2) {
        Image& frame = add<Image>(frameTexture);
        frame.alignPivot();
        frame.setPosition((points[left] + points[left + 1]) * 0.5F);
        frame.setColor(color);
        _frames.push_back(&frame);
    }
}

void Line::showSymbols(int count) {
    Columns framed;
    // The cap keeps set() within the bitset, which throws for a position past its end.
    for (int column = 0; column < std::min(count, REEL_COLUMNS); ++column) {
        framed.set(column);
    }
    showColumns(framed);
}

void Line::showColumns(Columns framed) {
    for (std::size_t column = 0; column < _frames.size(); ++column) {
        _frames[column]->setVisible(framed.test(column));
        _crossings[column]->setVisible(!framed.test(column));
    }
    setVisible(true);
}

// Reads the frames' own flags, which reset() leaves as they were, so a hidden line still answers
// with its last frames.
Line::Columns Line::framedColumns() const {
    Columns framed;
    for (std::size_t column = 0; column < _frames.size(); ++column) {
        framed.set(column, _frames[column]->visible());
    }
    return framed;
}

Color lineColor(int payline, int count) {
    constexpr double TURN = 2 * std::numbers::pi;
    const auto channel = [&](int third) {
        // The three channels follow cosines a third of a turn apart. Each result lies between 1
        // and 255 and so fits its byte; the last payline, a whole turn on, gives 255, 64, 64.
        return static_cast<Color>(127 * std::cos(-TURN * payline / count + TURN * third / 3) + 128);
    };
    return channel(0) << 16 | channel(1) << 8 | channel(2);
}

}  // namespace pellamor::slot
