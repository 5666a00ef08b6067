#include "platform/render/gl/QuadCut.h"

#include <algorithm>

namespace pellamor::gl {

namespace {

/// Exact at both ends, so that an edge that is not cut keeps its very values.
Point between(Point from, Point to, float share) {
    if (share == 0) {
        return from;
    }
    if (share == 1) {
        return to;
    }
    return from + (to - from) * share;
}

}  // namespace

bool cutsCleanly(std::span<const PackedVertex> quad) {
    // The texture lies on one plane when the corners at the ends of one diagonal add up to the same as those at the
    // ends of the other.
    return DrawList::isUpright(quad) && quad[0].uv + quad[3].uv == quad[1].uv + quad[2].uv &&
           std::ranges::all_of(quad, [&](const PackedVertex& vertex) { return vertex.color == quad[0].color; });
}

bool cutsToParts(const DrawList::Batch& batch, std::span<const Box> parts) {
    constexpr std::size_t CORNERS = 4;
    const std::span<const PackedVertex> vertices = batch.vertices;
    for (std::size_t first = 0; first < vertices.size(); first += CORNERS) {
        const std::span quad = vertices.subspan(first, CORNERS);
        const Box shown = DrawList::around(quad).intersected(batch.scissor);
        const bool inOne = std::ranges::any_of(parts, [&](const Box& part) { return part.contains(shown); }) ||
                           std::ranges::none_of(parts, [&](const Box& part) { return part.overlaps(shown); });
        if (!inOne && !cutsCleanly(quad)) {
            return false;
        }
    }
    return true;
}

void appendCut(std::span<const PackedVertex> quad, const Box& box, std::vector<PackedVertex>& into) {
    const Box whole = DrawList::around(quad);
    const Box piece = whole.intersected(box);
    if (piece.isEmpty()) {
        return;
    }
    // The texture at each corner of the box around the quad.
    const auto uvAt = [&](float x, float y) {
        return std::ranges::find_if(
                   quad, [&](const PackedVertex& vertex) { return vertex.position.x == x && vertex.position.y == y; })
            ->uv;
    };
    const Point topLeft = uvAt(whole.left, whole.top);
    const Point topRight = uvAt(whole.right, whole.top);
    const Point bottomLeft = uvAt(whole.left, whole.bottom);
    const Point bottomRight = uvAt(whole.right, whole.bottom);
    const auto uvOf = [&](float x, float y) {
        const float across = x == whole.left ? 0 : x == whole.right ? 1 : (x - whole.left) / whole.width();
        const float down = y == whole.top ? 0 : y == whole.bottom ? 1 : (y - whole.top) / whole.height();
        return between(between(topLeft, topRight, across), between(bottomLeft, bottomRight, across), down);
    };
    const auto color = quad[0].color;
    for (const Point corner : {Point{piece.left, piece.top}, Point{piece.right, piece.top},
                               Point{piece.left, piece.bottom}, Point{piece.right, piece.bottom}}) {
        into.push_back({corner, uvOf(corner.x, corner.y), color});
    }
}

}  // namespace pellamor::gl
