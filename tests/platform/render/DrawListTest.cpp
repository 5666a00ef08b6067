/*
 * Adds a small quad and then a larger one with the blending `REPLACE` to a list, and counts the
 * batches left. One batch means that the list dropped the first quad, two that it kept it. The
 * same corners also go through `isUpright`, which asks about the shape alone and not about the
 * size.
 */
#include "platform/render/gl/DrawList.h"

#include <gtest/gtest.h>

namespace pellamor::gl {
namespace {

using Corners = std::array<Point, 4>;

std::array<PackedVertex, 4> quadAt(const Corners& corners) {
    std::array<PackedVertex, 4> quad{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        quad[corner].position = corners[corner];
    }
    return quad;
}

TEST(DrawList, OnlyAnOpaqueQuadThatFillsTheWholeListHidesWhatCameBefore) {
    const Box limit{0, 0, 100, 100};
    const Material below{Shader::Textured, 1};
    Material cover{Shader::Textured, 2};
    cover.blending = REPLACE;
    // Corners in the order top left, top right, bottom left, bottom right.
    const std::vector<std::tuple<std::string, Corners, bool>> cases{
        {"the whole list", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, true},
        {"beyond it", {{{-10, -10}, {110, -10}, {-10, 110}, {110, 110}}}, true},
        {"mirrored", {{{100, 0}, {0, 0}, {100, 100}, {0, 100}}}, true},
        {"two corners on one, and two on another", {{{0, 0}, {0, 0}, {100, 100}, {100, 100}}}, false},
        {"a corner twice", {{{0, 0}, {100, 0}, {0, 0}, {100, 100}}}, false},
        {"turned", {{{50, -20}, {120, 50}, {-20, 50}, {50, 120}}}, false},
        {"short of an edge", {{{0, 0}, {99, 0}, {0, 100}, {99, 100}}}, false},
    };
    DrawList list;
    for (const auto& [name, corners, hides] : cases) {
        // Empties the list for each case; otherwise the batches of earlier cases would count too.
        list.reset(limit);
        list.add(below, limit, quadAt({{{10, 10}, {20, 10}, {10, 20}, {20, 20}}}));
        list.add(cover, limit, quadAt(corners));
        EXPECT_EQ(list.batches().size(), hides ? 1U : 2U) << name;
        // A quad one unit short of the right edge is upright and yet hides nothing, so here the
        // two answers differ.
        EXPECT_EQ(DrawList::isUpright(quadAt(corners)), hides || name == "short of an edge") << name;
    }
}

}  // namespace
}  // namespace pellamor::gl
