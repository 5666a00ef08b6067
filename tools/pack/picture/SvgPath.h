#pragma once

#include <cairo.h>

#include <string>

namespace pellamor::pack {

/// Adds an outline in SVG's path notation to the context's path.
void traceSvgPath(cairo_t* context, const std::string& data);

}  // namespace pellamor::pack
