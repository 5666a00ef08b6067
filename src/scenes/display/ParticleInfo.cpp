/*
 * Each call builds a new particle system from one stored configuration and texture, both dropped
 * on disposal.
 */
#include "scenes/display/ParticleInfo.h"

namespace pellamor {

Ref<ParticleSystem> ParticleInfo::createParticle() const {
    auto system = make<ParticleSystem>(_xml, _texture);
    juggler().add(*system);
    return system;
}

void ParticleInfo::onDispose() {
    _xml = {};
    _texture = {};
    Sprite::onDispose();
}

}  // namespace pellamor
