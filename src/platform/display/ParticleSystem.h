#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Particle.h"
#include "platform/motion/Juggler.h"
#include "platform/render/Painter.h"

#include <limits>

namespace pellamor {

/// Emits particles once it is started and in the juggler. Its bounds are a point, and it takes no touches.
/// It dispatches `Event::COMPLETE` when its last particle has died.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double ENDLESS = std::numeric_limits<double>::max();

    ParticleSystem(EmitterConfig config, Texture texture);

    void start(double seconds = ENDLESS);
    /// Emits no more; the living particles stay unless cleared.
    void stop(bool clearParticles = false);
    bool isEmitting() const;
    int numParticles() const;

    /// Where new particles appear; moving it leaves the living ones where they are.
    Point emitter() const { return _emitter; }
    void setEmitter(Point emitter) { _emitter = emitter; }
    /// Changes hold for the particles emitted from then on.
    EmitterConfig& config() { return _config; }

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

protected:
    DisplayObject* hitContent(Point) override { return nullptr; }

private:
    void emit(double seconds);

    EmitterConfig _config;
    Texture _texture;
    Point _emitter;
    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;  // kept between frames for its memory
    double _emissionLeft = 0;
    double _particlesDue = 0;
};

}  // namespace pellamor
