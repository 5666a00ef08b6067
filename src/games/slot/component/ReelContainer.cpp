/*
 * Scrolls one column as a chain of single-slot steps: `moveDown` slides the stack by one slot,
 * then `turn` drops the bottom clip, puts a new one on top and either calls `moveDown` again or
 * lands. The timers only raise flags that `turn` reads, so a column comes to rest on whole slots.
 * Clips are borrowed from the pool, and one without a parent counts as free.
 */
#include "games/slot/component/ReelContainer.h"

#include "core/sounds/SoundManager.h"
#include "games/slot/component/ReelTiming.h"
#include "platform/display/MovieClip.h"

#include <cmath>

namespace pellamor::slot {
namespace {

constexpr double STEP_SECONDS = 0.08;
constexpr double LANDING_SECONDS = 0.8;
constexpr double SPEED_FACTOR = 2;
constexpr float SYMBOL_INSET = 4;
constexpr std::string_view STOP_SOUND = "spin_stop";

}  // namespace

ReelContainer::ReelContainer(int rows, const Rect& area, Pool pool, int id)
    : _rows(rows), _area(area), _pool(std::move(pool)), _id(id) {
    // Counts clips, not symbols: at three rows it asks for at least five, one more than the four
    // in the stack, so that `enterFiller` finds a free one.
    if (std::ssize(_pool) <= _rows + 1) {
        throw std::invalid_argument("A reel needs at least two symbols");
    }
    const auto count = static_cast<float>(_rows);
    const float clipHeight = std::trunc(_pool.front()->height());
    // A window 500 high with clips of 150 leaves trunc(50 / 3) = 16 between them, a pitch of 166.
    // The column starts one pitch higher, which puts slot 1 at the window's top.
    _pitch = clipHeight + std::trunc((_area.height - count * clipHeight) / count);
    setPosition({_area.x, _area.y - _pitch});
    setReelSlotsPositions();

    // Gives the column its width, whatever the symbols' size.
    Quad& boundries = add<Quad>(_area.width, _area.height);
    boundries.setVisible(false);
}

void ReelContainer::spinReel(double stopDelay, Symbols names, double speedUpDelay) {
    cancelMotion();
    _names = std::move(names);
    _isSpinning = true;
    _hasStopSignal = _isSpedUp = false;
    _landingSteps = 0;

    _stopTimer = delay(stopDelay, [this] { _hasStopSignal = true; });
    if (speedUpDelay > 0) {
        _speedUpTimer = delay(speedUpDelay, [this] { _isSpedUp = true; });
    }
    moveDown(ReelTiming::instance().windUp, Ease::InBack);
}

// Doesn't ask whether the column spins: at rest it would dispatch another `Event::COMPLETE`, so
// callers check `isSpinning` first.
void ReelContainer::stopSpin() {
    setReelSlotsPositions(_names);
    playEffect(STOP_SOUND);
    land();
}

void ReelContainer::pauseSpinning() {
    _move.pause();
    _stopTimer.pause();
    _speedUpTimer.pause();
}

void ReelContainer::continueSpinning() {
    _move.resume();
    _stopTimer.resume();
    _speedUpTimer.resume();
}

void ReelContainer::setReelSlotsPositions(const Symbols& names) {
    for (MovieClip* clip : std::exchange(_slots, {})) {
        clip->removeFromParent();
    }
    _names.resize(_rows);
    // From the bottom up, as each clip enters on top. `names` can be `_names` itself, from
    // `stopSpin`, so an entry must be read before it is written.
    for (int row = _rows - 1; row >= 0; --row) {
        names.empty() ? enterFiller() : enterNamed(names.at(row));
        _names[row] = _slots.front()->name();
    }
    enterFiller();
    placeClips(0);
}

Point ReelContainer::getSlotPosition(int row) const {
    const MovieClip& clip = *_slots.at(row + 1);
    return transformTo(base()).map(Point{_area.width / 2, clip.y() + clip.height() / 2});
}

Size ReelContainer::symbolBounds() const {
    return {width() - SYMBOL_INSET, height() / static_cast<float>(_rows + 1)};
}

void ReelContainer::playSymbol(int row, bool withSound) {
    MovieClip& clip = *_slots.at(row + 1);
    clip.setLoop(true);
    clip.play();
    if (withSound) {
        playEffect(clip.name());
    }
}

void ReelContainer::stopAll() {
    for (const auto& clip : _pool) {
        clip->setLoop(false);
        clip->stop();
    }
}

void ReelContainer::moveDown(double seconds, Ease ease) {
    placeClips(0);
    _move =
        tween(seconds).value(0, 1, [this](double offset) { placeClips(offset); }).ease(ease).then([this] { turn(); });
}

void ReelContainer::turn() {
    // The leaving clip goes first. That leaves at most `_rows` of a symbol in use, so the pool always has another.
    _slots.back()->removeFromParent();
    _slots.pop_back();

    if (_hasStopSignal) {
        ++_landingSteps;
    }
    // With three rows, the steps after the signal bring in rows 2, 1 and 0. The third also starts
    // the elastic landing, and the fourth puts a filler above the window and ends the spin.
    if (_landingSteps == 0 || _landingSteps > _rows) {
        enterFiller();
    } else {
        enterNamed(_names.at(_rows - _landingSteps));
    }

    const double speed = _isSpedUp ? SPEED_FACTOR : 1;
    if (_landingSteps < _rows) {
        moveDown(STEP_SECONDS / speed, Ease::Linear);
    } else if (_landingSteps == _rows) {
        playEffect(STOP_SOUND);
        moveDown(LANDING_SECONDS / speed, Ease::OutElastic);
    } else {
        placeClips(0);
        land();
    }
}

void ReelContainer::land() {
    cancelMotion();
    // The dispatch comes last, since a listener may start the next spin from it.
    _isSpinning = false;
    dispatch(Event::COMPLETE);
}

void ReelContainer::placeClips(double offset) {
    for (double slot = offset; MovieClip * clip : _slots) {
        // At a pitch of 166 and an offset of 0.5, the first two clips lie at 83 and 249.
        clip->setY(static_cast<float>(_pitch * slot++));
    }
}

void ReelContainer::enterFiller() {
    MovieClip* clip = nullptr;
    do {
        clip = _pool[decorRandom().index(_pool.size())].get();
    } while (clip->parent());
    enter(*clip);
}

void ReelContainer::enterNamed(const std::string& name) {
    const auto found =
        std::ranges::find_if(_pool, [&](const auto& clip) { return !clip->parent() && clip->name() == name; });
    // No free clip has the name: it is unknown, or all its copies are in the stack.
    if (found == _pool.end()) {
        throw std::invalid_argument("ERROR");
    }
    enter(**found);
}

void ReelContainer::enter(MovieClip& clip) {
    clip.setX(std::trunc((_area.width - clip.width()) / 2));
    _slots.insert(_slots.begin(), &addChild(clip));
}

}  // namespace pellamor::slot
