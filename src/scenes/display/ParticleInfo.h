#pragma once

#include "platform/display/ParticleSystem.h"
#include "platform/display/Sprite.h"

namespace pellamor {

/// A scene item that shows nothing, but carries one of its library's particles for code that looks it up by name.
class ParticleInfo : public Sprite {
public:
    ParticleInfo(EmitterConfig xml, Texture texture) : _xml(xml), _texture(std::move(texture)) {}

    /// A new system, already in the juggler; the caller places and starts it.
    Ref<ParticleSystem> createParticle() const;

    const EmitterConfig& xml() const { return _xml; }
    const Texture& texture() const { return _texture; }

protected:
    void onDispose() override;

private:
    EmitterConfig _xml;
    Texture _texture;
};

}  // namespace pellamor
