#pragma once

#include <cairo.h>
#include <nlohmann/json_fwd.hpp>

namespace pellamor::pack {

/// Paints a drawing of the kind rect, ellipse, polygon or path.
void paintShape(cairo_t* context, const nlohmann::json& drawing);

/// Paints a text: centred on the height of its capitals, outlined from behind, and shrunk to fit its `w`.
void paintText(cairo_t* context, const nlohmann::json& drawing);

/// The width that a text needs at its full size, without its outline.
double measureText(const nlohmann::json& drawing);

}  // namespace pellamor::pack
