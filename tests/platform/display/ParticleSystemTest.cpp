/*
 * Checks single particles against the motion their settings describe, then a whole system's
 * emission, and the refusal of bad settings. emitter() builds a configuration from a few XML
 * elements, and aged() moves one particle on without a system. Particles live 2 seconds, so 60
 * steps bring one to the middle of its life.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/AssetError.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

// The settings stand ahead of the common elements.
EmitterConfig emitter(const std::string& settings) {
    return EmitterConfig::parse("sparks", "<particleEmitterConfig>" + settings + R"(
        <maxParticles value="100"/> <particleLifespan value="2"/></particleEmitterConfig>)");
}

Particle aged(const EmitterConfig& config, int steps) {
    Particle particle(config, {10, 20}, decorRandom());
    for (int step = 0; step < steps; ++step) {
        particle.advance(Runtime::STEP);
    }
    return particle;
}

using ParticleSystemTest = RuntimeTest;

TEST_F(ParticleSystemTest, AThrownParticleFallsGrowsAndFades) {
    const EmitterConfig config = emitter(R"(<angle value="270"/> <speed value="100"/> <gravity x="40" y="0"/>
        <startParticleSize value="10"/> <FinishParticleSize value="30"/>
        <startColor red="1" alpha="1"/> <finishColor red="1" blue="0.4"/>
        <blendFuncSource value="770"/> <blendFuncDestination value="1"/>)");
    EXPECT_EQ(config.blending, ADDITIVE);

    // After 1 second x is 10 + 40 / 2 and y is 20 - 100. Size and colour are halfway: blue is 0.2
    // * 255 = 51 = 0x33, and the alpha missing from finishColor counts as 0.
    const Particle particle = aged(config, 60);
    EXPECT_NEAR(particle.position().x, 30, 0.5);
    EXPECT_NEAR(particle.position().y, -80, 0.5);
    EXPECT_NEAR(particle.size(), 20, 0.01);
    EXPECT_NEAR(particle.alpha(), 0.5, 0.01);
    EXPECT_EQ(particle.color(), 0xff0033U);
}

TEST_F(ParticleSystemTest, ARadialParticleSpiralsIn) {
    const Particle particle =
        aged(emitter(R"(<emitterType value="1"/> <maxRadius value="100"/> <rotatePerSecond value="90"/>)"), 60);
    // Half the radius of 100 is left after a quarter turn, which puts the particle 50 above its
    // start at {10, 20}.
    EXPECT_NEAR(particle.position().x, 10, 0.1);
    EXPECT_NEAR(particle.position().y, -30, 0.1);
}

TEST_F(ParticleSystemTest, ATimedBurstDiesOutAndCompletesOnce) {
    const auto system = make<ParticleSystem>(emitter(""), Texture::empty(4, 4));
    int completions = 0;
    system->on(Event::COMPLETE, system.get(), [&] { ++completions; });
    juggler().add(*system);
    runFor(1);
    EXPECT_EQ(system->numParticles(), 0);

    system->start(0.5);
    runFor(1);
    EXPECT_FALSE(system->isEmitting());
    // 100 particles in 2 seconds are 50 a second, so half a second emits 25. They are still alive
    // here, and completion waits for the last to die.
    EXPECT_NEAR(system->numParticles(), 25, 1);
    EXPECT_EQ(completions, 0);
    runFor(3);
    EXPECT_EQ(completions, 1);

    system->start();
    runFor(10);
    EXPECT_THAT(system->numParticles(), testing::AllOf(testing::Ge(97), testing::Le(100)));
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(ParticleSystemTest, RefusesABrokenEmitter) {
    for (const char* settings : {"<speed", R"(<maxParticles value="900000"/>)", R"(<speed value="inf"/>)",
                                 R"(<emitterType value="2"/>)", R"(<blendFuncSource value="7"/>)"}) {
        EXPECT_THAT([&] { emitter(settings); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("'sparks'")));
    }
}

}  // namespace
}  // namespace pellamor
