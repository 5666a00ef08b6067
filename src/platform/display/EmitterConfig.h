#pragma once

#include "platform/Geometry.h"
#include "platform/render/Blending.h"

#include <string_view>

namespace pellamor {

/// A colour with opacity, each from 0 to 1.
struct ParticleColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

/// A value that each particle draws anew, up to `variance` either side of `mean`.
struct Varying {
    float mean = 0;
    float variance = 0;
};

enum class EmitterType {
    Gravity,  ///< particles are thrown, and then pulled
    Radial,   ///< particles circle the emitter, from one radius to another
};

/// How a particle system emits and moves its particles.
struct EmitterConfig {
    /// Reads an emitter XML; throws an `AssetError` that names the asset.
    static EmitterConfig parse(std::string_view asset, std::string_view xml);

    static constexpr int MAX_PARTICLES = 10'000;

    EmitterType type = EmitterType::Gravity;
    /// So many are alive at once: they are emitted evenly over one lifespan.
    int maxParticles = 0;
    float lifespan = 1;
    float lifespanVariance = 0;
    Point position;
    Point positionVariance;
    Varying angle;  ///< clockwise from the right; in radians, like every angle here

    Varying startSize;
    Varying endSize;
    Varying startRotation;
    Varying endRotation;
    ParticleColor startColor;
    ParticleColor startColorVariance;
    ParticleColor endColor;
    ParticleColor endColorVariance;
    Blending blending;

    Varying speed;  ///< this and the next three move the particles of a gravity emitter
    Point gravity;
    Varying radialAcceleration;
    Varying tangentialAcceleration;

    Varying startRadius;  ///< this and the next two move those of a radial one
    Varying endRadius;
    Varying turnPerSecond;
};

}  // namespace pellamor
