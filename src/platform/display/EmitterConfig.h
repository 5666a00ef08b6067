#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace pellamor {

/// A colour with opacity, each from 0 to 1.
struct ParticleColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

/// How a particle system emits and moves its particles.
struct EmitterConfig {
    /// Reads an emitter XML; throws an `AssetError` that names the asset.
    static EmitterConfig parse(std::string_view asset, std::string_view xml);

    int maxParticles = 0;
    float lifespan = 1;
    ParticleColor startColor;
    ParticleColor endColor;
};

}  // namespace pellamor
