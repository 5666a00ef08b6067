/*
 * Reads an emitter's XML into an `EmitterConfig`. The document is parsed first, then each setting
 * is looked up by name under the root element and checked on the way. Broken XML or a bad value
 * ends the whole read with an `AssetError`, so no half-filled config is returned. Angles are
 * converted from degrees to radians as they are read.
 */
#include "platform/display/EmitterConfig.h"

#include "platform/AssetError.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <strings.h>

#include <cmath>

namespace pellamor {

namespace {

// Keeps the later casts to int within range, as converting a float that does not fit is undefined.
// The comparison also fails for NaN and infinity, so both are rejected.
constexpr float MAX_MAGNITUDE = 1e6f;

/// The settings of an emitter file, each an element such as `<speed value="80"/>`. One that is missing reads as 0.
class Settings {
public:
    Settings(std::string_view asset, pugi::xml_node root) : _asset(asset), _root(root) {}

    // The fallback applies when the element or the attribute is missing, since a null node yields
    // a null attribute. Where a name occurs twice, the first element counts.
    float number(const std::string& name, const char* attribute = "value", float fallback = 0) const {
        // Editors disagree on the capitals of several names.
        const pugi::xml_node node =
            _root.find_child([&](pugi::xml_node child) { return strcasecmp(child.name(), name.c_str()) == 0; });
        const float value = node.attribute(attribute).as_float(fallback);
        require(std::abs(value) <= MAX_MAGNITUDE, name);
        return value;
    }

    Point point(const std::string& name) const { return {number(name, "x"), number(name, "y")}; }

    ParticleColor color(const std::string& name) const {
        return {number(name, "red"), number(name, "green"), number(name, "blue"), number(name, "alpha")};
    }

    // Relies on the naming pattern: "speed" is read together with "speedVariance". Settings whose
    // variance is named otherwise are read one by one in `parse`.
    Varying varying(const std::string& name) const { return {number(name), number(name + "Variance")}; }

    Varying angle(const std::string& name) const {
        const Varying degrees = varying(name);
        return {radians(degrees.mean), radians(degrees.variance)};
    }

    /// Files number the factors as OpenGL does: 0, 1, and then a run from 0x300.
    BlendFactor factor(const std::string& name, float fallback) const {
        constexpr int RUN_START = 0x300;
        constexpr int RUN_LENGTH = 8;
        const auto code = static_cast<int>(number(name, "value", fallback));
        require(code == 0 || code == 1 || (code >= RUN_START && code < RUN_START + RUN_LENGTH), name);
        // Closes the gap between 1 and the run, so 0x300 becomes 2 and 0x303 becomes 5. The
        // enumerators of `BlendFactor` have to keep this order.
        return static_cast<BlendFactor>(code < RUN_START ? code : code - RUN_START + 2);
    }

    void require(bool isSound, std::string_view name) const {
        if (!isSound) {
            throw AssetError(_asset, fmt::format("the emitter has a bad {}", name));
        }
    }

private:
    // Both members are borrowed: the text behind the view and the document behind the node must
    // outlive this object.
    std::string_view _asset;
    pugi::xml_node _root;
};

Blending readBlending(const Settings& settings) {
    Blending blending{settings.factor("blendFuncSource", 1), settings.factor("blendFuncDestination", 0x303)};
    if (blending.source == BlendFactor::SourceAlpha) {
        blending.source = BlendFactor::One;  // our colours already carry their alpha
    }
    return blending;
}

}  // namespace

EmitterConfig EmitterConfig::parse(std::string_view asset, std::string_view xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw AssetError(asset, fmt::format("broken emitter ({})", parsed.description()));
    }
    const Settings settings(asset, document.document_element());

    EmitterConfig config;
    const float type = settings.number("emitterType");
    // Compared before any conversion, so a fraction such as 0.5 is refused rather than rounded to
    // a type.
    settings.require(type == 0 || type == 1, "emitterType");
    config.type = type == 0 ? EmitterType::Gravity : EmitterType::Radial;
    config.maxParticles = static_cast<int>(settings.number("maxParticles"));
    // The cast drops fractions first, so 0.5 fails here as 0 does, and so does a missing element.
    settings.require(config.maxParticles > 0 && config.maxParticles <= MAX_PARTICLES, "maxParticles");
    // A missing life span keeps the default of 1. Read as 0, it would leave particles without
    // variance dead from birth, since `Particle::isAlive` needs an age below the life span.
    config.lifespan = settings.number("particleLifeSpan", "value", config.lifespan);
    config.lifespanVariance = settings.number("particleLifespanVariance");
    config.position = settings.point("sourcePosition");
    config.positionVariance = settings.point("sourcePositionVariance");
    config.angle = settings.angle("angle");

    config.startSize = settings.varying("startParticleSize");
    config.endSize = settings.varying("finishParticleSize");
    config.startRotation = settings.angle("rotationStart");
    config.endRotation = settings.angle("rotationEnd");
    config.startColor = settings.color("startColor");
    config.startColorVariance = settings.color("startColorVariance");
    config.endColor = settings.color("finishColor");
    config.endColorVariance = settings.color("finishColorVariance");
    config.blending = readBlending(settings);

    config.speed = settings.varying("speed");
    config.gravity = settings.point("gravity");
    // The file shortens the names of these variances, so `varying` would not find them.
    config.radialAcceleration = {settings.number("radialAcceleration"), settings.number("radialAccelVariance")};
    config.tangentialAcceleration = {settings.number("tangentialAcceleration"),
                                     settings.number("tangentialAccelVariance")};

    // Particles begin at the file's maximum radius and end at its minimum, so they move inwards
    // when the first is the larger.
    config.startRadius = settings.varying("maxRadius");
    config.endRadius = settings.varying("minRadius");
    config.turnPerSecond = settings.angle("rotatePerSecond");
    return config;
}

}  // namespace pellamor
