/*
 * Turns elapsed time into a stream of short-lived particles and draws them as textured quads. A
 * step in advanceTime ages the living particles, drops the dead, then emits new ones while
 * emission time is left, so the cap counts survivors only. Drawing reads the particles where the
 * last step left them and rebuilds the vertex buffer from scratch.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/Chance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pellamor {

namespace {

// Keeps the emission rate finite, since emit divides by the lifespan.
constexpr float SHORTEST_LIFESPAN = 0.01f;

}  // namespace

ParticleSystem::ParticleSystem(EmitterConfig config, Texture texture)
    : _config(config), _texture(std::move(texture)), _emitter(config.position) {
    if (!_texture) {
        throw std::invalid_argument("Texture cannot be null");
    }
}

void ParticleSystem::start(double seconds) {
    if (!isEmitting()) {
        _particlesDue = 1;  // so that even the shortest burst shows something
    }
    _emissionLeft = seconds;
}

void ParticleSystem::stop(bool clearParticles) {
    _emissionLeft = 0;
    if (clearParticles) {
        _particles.clear();
    }
}

bool ParticleSystem::isEmitting() const {
    return _emissionLeft > 0;
}

int ParticleSystem::numParticles() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::advanceTime(double seconds) {
    if (!isEmitting() && _particles.empty()) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.advance(static_cast<float>(seconds));
    }
    std::erase_if(_particles, [](const Particle& particle) { return !particle.isAlive(); });

    if (isEmitting()) {
        // A step may outlast the emission: with 0.01 s left of a 0.03 s step, only 0.01 s worth is
        // emitted.
        emit(std::min(seconds, _emissionLeft));
        // ENDLESS does not run down, because subtracting a frame's seconds from so large a double
        // rounds back to the same value.
        _emissionLeft -= seconds;
    }
    if (!isEmitting() && _particles.empty()) {
        dispatch(Event::COMPLETE);
    }
}

void ParticleSystem::emit(double seconds) {
    const int most = std::min(_config.maxParticles, EmitterConfig::MAX_PARTICLES);
    const double perSecond = most / static_cast<double>(std::max(SHORTEST_LIFESPAN, _config.lifespan));
    // With room for 100 particles and a lifespan of 2 s, 50 fall due a second; a 0.1 s step adds 5
    // to the fraction carried over.
    _particlesDue += seconds * perSecond;
    while (_particlesDue >= 1 && numParticles() < most) {
        _particlesDue -= 1;
        // Each is as old as it would be had it left on time, or a fast stream would come out in clumps.
        Particle particle(_config, _emitter, decorRandom());
        particle.advance(static_cast<float>(_particlesDue / perSecond));
        if (particle.isAlive()) {
            _particles.push_back(particle);
        }
    }
    // A backlog held up by the cap is dropped, 7.4 becoming 0.4, or it would burst out as soon as
    // there was room.
    _particlesDue = std::fmod(_particlesDue, 1);
}

Rect ParticleSystem::boundsUnder(const Matrix& transform) const {
    return transform.map(Rect{});
}

void ParticleSystem::render(Painter& painter) {
    if (_particles.empty() || !_texture.sheet()) {
        return;
    }
    // A particle's size is its width; the picture keeps its shape, and turns about its middle.
    const Rect& content = _texture.content();
    const Point middle{_texture.width() / 2, _texture.height() / 2};
    _vertices.clear();
    for (const Particle& particle : _particles) {
        const float scale = particle.size() / _texture.width();
        const float cosine = std::cos(particle.rotation()) * scale;
        const float sine = std::sin(particle.rotation()) * scale;
        const Matrix place{cosine, sine, -sine, cosine, particle.position().x, particle.position().y};
        const Color color = particle.color();
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            const Point point{content.x + corner.x * content.width, content.y + corner.y * content.height};
            // Taking off the middle before mapping makes the particle's position the centre of the
            // turn.
            _vertices.push_back({place.map(point - middle), corner, color, particle.alpha()});
        }
    }
    painter.drawQuads(_texture, _vertices, Smoothing::Trilinear, _config.blending);
}

}  // namespace pellamor
