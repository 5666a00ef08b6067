#pragma once

#include "platform/render/gl/Box.h"
#include "platform/render/gl/DrawList.h"

#include <span>
#include <vector>

namespace pellamor::gl {

/// Whether the quad can stand in for itself as pieces cut along whole pixels, each with the pixels it had there: an
/// upright rectangle of one colour, on which its texture lies evenly.
bool cutsCleanly(std::span<const PackedVertex> quad);

/// Whether each of the batch's quads in the parts, which do not overlap, lies within one of them or cuts cleanly, so
/// that one call can draw the batch in all of them.
bool cutsToParts(const DrawList::Batch& batch, std::span<const Box> parts);

/// Appends the piece of such a quad inside the box, when there is one.
void appendCut(std::span<const PackedVertex> quad, const Box& box, std::vector<PackedVertex>& into);

}  // namespace pellamor::gl
