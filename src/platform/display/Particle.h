#pragma once

#include "platform/display/EmitterConfig.h"

namespace pellamor {

class RandomSource;

/// One particle. All that is random about it is drawn at its birth.
class Particle {
public:
    Particle(const EmitterConfig& config, Point emitter, RandomSource& random);

    void advance(float seconds);
    bool isAlive() const { return _age < _lifespan; }

    Point position() const { return _origin + _offset; }
    float size() const { return now(_size); }
    float rotation() const { return now(_rotation); }
    Color color() const;
    float alpha() const;

private:
    /// A value that changes evenly over the particle's life.
    struct Course {
        float start = 0;
        float end = 0;
    };

    float now(Course course) const { return course.start + (course.end - course.start) * _age / _lifespan; }
    void fly(float seconds);
    void orbit();

    EmitterType _type;
    float _age = 0;
    float _lifespan;
    Point _origin;
    Point _offset;
    float _angle;
    Course _size, _rotation, _red, _green, _blue, _alpha;

    Point _velocity;
    Point _gravity;
    float _radialAcceleration = 0;
    float _tangentialAcceleration = 0;

    Course _radius;
    float _turnPerSecond = 0;
};

}  // namespace pellamor
