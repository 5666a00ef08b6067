/*
 * Runs a pick-and-collect round on timers. pick() labels the target, fades in its text, sends
 * sparks to the place that open() answers, and books onFinishAnimation(), which hides the face and
 * updates the total. If _ended is set by then, pick() also starts animateEnding() and waits
 * longer, and the booked call closes the bonus with finish().
 */
#include "games/slot/bonus/ThemedCollectBonus.h"

namespace pellamor::slot {
namespace {

constexpr float RESTING_SCALE = 0.55F;
constexpr double REVEAL_SECONDS = 1.5;
constexpr double LAST_REVEAL_SECONDS = 3.5;
constexpr double TAKE_OFF_SECONDS = 0.5;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLAPPING_SECONDS = 1.5;
constexpr float SPARK_SECONDS = 0.5F;
constexpr ParticleColor CLEAR_GREY{128.F / 255, 128.F / 255, 128.F / 255, 0};
constexpr ParticleColor SOOT{1.F / 255, 1.F / 255, 1.F / 255, 1};

}  // namespace

void ThemedCollectBonus::init(LibraryLoader& library) {
    SlotBonusPickAndCollect::init(library);
    _characterStatic = &child(_character + "Static");
    _characterAnim = &child<MovieClip>(_character + "Animation");
    // The character can lie over the targets, and must not take the taps meant for them.
    _characterStatic->setTouchable(false);
    _characterAnim->setTouchable(false);
    reset();
}

void ThemedCollectBonus::reset() {
    SlotBonusPickAndCollect::reset();
    _characterAnim->stop();
    _characterAnim->setVisible(false);
    _characterAnim->setPosition(_restingPlace);
    _characterAnim->setScale(RESTING_SCALE);
    _characterStatic->setVisible(true);
}

void ThemedCollectBonus::start() {
    reset();
    setVisible(true);
    layValueTexts([this](const DisplayObject& face) { return makeValueText(face); });
    stopReelSounds();
    beginPicking();
}

void ThemedCollectBonus::pick(const Target& target) {
    const bool collects = label(target);
    fadeInText(target);
    if (_particle) {
        adjustParticleColor(collects);
    }
    sparkAt(open(target, collects));
    if (_ended) {
        animateEnding(*target.face);
    }
    // _ended is copied now, because a later pick may have set it by the time this reveal runs.
    delay(_ended ? LAST_REVEAL_SECONDS : REVEAL_SECONDS,
          [this, face = target.face, lastTime = _ended] { onFinishAnimation(*face, lastTime); });
}

void ThemedCollectBonus::sparkAt(Point place) {
    if (_particle) {
        addChild(*_particle).setPosition(place);
        _particle->setVisible(true);
        _particle->setAlpha(1);
        _particle->config().lifespan = SPARK_SECONDS;
        _particle->start(SPARK_SECONDS);
    }
}

// Dereferences _particle, which is optional, so the caller has to test it first, as pick() does.
void ThemedCollectBonus::adjustParticleColor(bool finished) {
    EmitterConfig& sparks = _particle->config();
    sparks.endColorVariance = {};
    if (finished) {
        sparks.startColor = CLEAR_GREY;
        sparks.endColor = SOOT;
    } else {
        setFireColors();
    }
}

void ThemedCollectBonus::onFinishAnimation(DisplayObject& face, bool lastTime) {
    face.setVisible(false);
    if (auto* clip = dynamic_cast<MovieClip*>(&face)) {
        clip->stop();
    }
    // An earlier reveal that comes due after the last pick leaves the total alone. With a pick at
    // 0 s and the last at 1 s, the first reveal at 1.5 s skips it, and the last one at 4.5 s shows
    // it and finishes.
    if (!_ended || lastTime) {
        showTotal();
    }
    if (lastTime) {
        finish();
    }
}

void ThemedCollectBonus::flyCharacter(std::function<Point()> destination) {
    // The destination is asked for at take-off, not at the call. The clip stops 0.5 + 1.5 = 2 s
    // after the call, which for a flight begun in animateEnding() is before the last reveal at 3.5
    // s.
    delay(TAKE_OFF_SECONDS, [this, destination = std::move(destination)] {
        _characterStatic->setVisible(false);
        _characterAnim->setVisible(true);
        _characterAnim->play();
        tween(*_characterAnim, FLIGHT_SECONDS).scale(1).position(destination());
        delay(FLAPPING_SECONDS, [this] { _characterAnim->stop(); });
    });
}

}  // namespace pellamor::slot
