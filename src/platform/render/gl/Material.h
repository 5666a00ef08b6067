#pragma once

#include "platform/render/Blending.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>

namespace pellamor::gl {

enum class Shader : std::uint8_t { Plain, Textured, Recolor, Blur, Displace };

/// The settings of one of the filters' shaders; Shaders.cpp says how each reads them.
struct Effect {
    std::array<float, 20> values{};
    unsigned map = 0;  ///< a second texture

    bool operator==(const Effect&) const = default;
};

/// All that quads must have in common to be drawn in one call.
struct Material {
    static constexpr int NO_EFFECT = -1;

    Shader shader = Shader::Plain;
    unsigned texture = 0;
    Smoothing smoothing = Smoothing::None;
    Blending blending;
    int effect = NO_EFFECT;      ///< among those of the frame
    std::uint64_t contents = 0;  ///< what a layer's texture holds this frame; 0 for a sheet, whose pixels stay

    bool operator==(const Material&) const = default;
};

/// Overwrites what lies below, which spares reading it.
inline constexpr Blending REPLACE{BlendFactor::One, BlendFactor::Zero};

}  // namespace pellamor::gl
