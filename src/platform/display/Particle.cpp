/*
 * Simulates a single particle of an emitter. The constructor draws its random values, `advance`
 * ages it and moves it by the rule of its emitter type, and size, rotation and colour are worked
 * out from the age when asked for.
 */
#include "platform/display/Particle.h"

#include "platform/Chance.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

Point heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Particle::Particle(const EmitterConfig& config, Point emitter, RandomSource& random)
    : _type(config.type), _origin(emitter) {
    // A mean of 10 with a variance of 2 gives a value from 8 to 12. Each call takes the next
    // random number, so reordering the draws changes what a given sequence produces.
    const auto draw = [&](Varying value) {
        return value.mean + value.variance * static_cast<float>(random.between(-1, 1));
    };
    const auto channel = [&](float ParticleColor::*part) {
        return Course{draw({config.startColor.*part, config.startColorVariance.*part}),
                      draw({config.endColor.*part, config.endColorVariance.*part})};
    };

    // A large variance can bring this to 0 or below; the particle is then never alive. `now`
    // divides by it, so values should be read only from living particles.
    _lifespan = draw({config.lifespan, config.lifespanVariance});
    _angle = draw(config.angle);
    // With both ends at 0 or more, the size stays so throughout the particle's life.
    _size = {std::max(0.0f, draw(config.startSize)), std::max(0.0f, draw(config.endSize))};
    _rotation = {draw(config.startRotation), draw(config.endRotation)};
    _red = channel(&ParticleColor::red);
    _green = channel(&ParticleColor::green);
    _blue = channel(&ParticleColor::blue);
    _alpha = channel(&ParticleColor::alpha);

    if (_type == EmitterType::Gravity) {
        _offset = {draw({0, config.positionVariance.x}), draw({0, config.positionVariance.y})};
        _velocity = heading(_angle) * draw(config.speed);
        _gravity = config.gravity;
        _radialAcceleration = draw(config.radialAcceleration);
        _tangentialAcceleration = draw(config.tangentialAcceleration);
    } else {
        _radius = {draw(config.startRadius), draw(config.endRadius)};
        _turnPerSecond = draw(config.turnPerSecond);
    }
}

void Particle::advance(float seconds) {
    _age += seconds;
    // The step in which it dies no longer moves it.
    if (!isAlive()) {
        return;
    }
    if (_type == EmitterType::Gravity) {
        fly(seconds);
    } else {
        orbit();
    }
}

void Particle::fly(float seconds) {
    const float distance = _offset.length();
    // Too near the emitter there is no usable direction, so only gravity acts and the division is
    // avoided.
    const Point outward = distance > 0.01f ? _offset * (1 / distance) : Point{};
    const Point sideways{-outward.y, outward.x};
    // The new velocity is used for the move below. At offset (10, 0) with radial 50, tangential 20
    // and no gravity, 0.1 seconds adds (5, 2) to it.
    _velocity = _velocity + (_gravity + outward * _radialAcceleration + sideways * _tangentialAcceleration) * seconds;
    _offset = _offset + _velocity * seconds;
}

// Worked out from the age rather than summed, so the path does not depend on the size of the
// steps. Angle 0 and radius 50 give (-50, 0).
void Particle::orbit() {
    // The angle is the way the particle faces the emitter from, so it stands on the opposite side.
    _offset = heading(_angle + _turnPerSecond * _age) * -now(_radius);
}

Color Particle::color() const {
    const auto byte = [this](Course part) { return static_cast<Color>(toChannel(now(part))); };
    // Packs red into the highest of three bytes: 255, 128 and 0 make 0xFF8000.
    return byte(_red) << 16 | byte(_green) << 8 | byte(_blue);
}

float Particle::alpha() const {
    // The drawn ends may lie outside 0 to 1 because of their variance.
    return std::clamp(now(_alpha), 0.0f, 1.0f);
}

}  // namespace pellamor
