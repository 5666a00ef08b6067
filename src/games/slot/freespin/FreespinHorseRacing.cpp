/*
 * Runs a race that reveals the multiplier before the free spins. reset lines up the field, pick
 * deals out the multipliers and puts the object on the juggler, and advanceTime then moves it
 * frame by frame. At first the horses run over a still track; once one is far enough along, they
 * keep their places on screen and the track scrolls instead, until the finish line reaches the
 * middle. The results then show while the horses run on, and a timer leads to the free spins.
 */
#include "games/slot/freespin/FreespinHorseRacing.h"

#include "core/sounds/SoundManager.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {
namespace {

constexpr int TOTAL_HORSES = 5;
// A multiplier of 4 covers 300 a second.
constexpr float SPEED_PER_MULTIPLIER = 75;
constexpr double SLOWEST_FPS = 10;
constexpr float TRACK_SPEED = 500;
constexpr float RUNNER_OFFSET = -25;
constexpr float FINISH_LINE_LEAD = 100;
constexpr Color OTHER_COLOR = 0x999999;
constexpr Color MY_COLOR = 0x00ff00;

constexpr double MIDDLE_SECONDS = 3;
constexpr double HIDING_SECONDS = 2;
constexpr double RESULT_SECONDS = 4;

void shift(DisplayObject& object, float distance) {
    object.setX(object.x() + distance);
}

float rightEdge(const DisplayObject& object) {
    return object.bounds().right();
}

}  // namespace

void FreespinHorseRacing::init(LibraryLoader& library) {
    RevealFreespin::init(library);
    _intro = &child<Sprite>("intro");
    for (int index = 0; index < TOTAL_HORSES; ++index) {
        const std::string number = std::to_string(index + 1);
        _horses.push_back(
            {&_intro->child<Button>("horse_static_" + number), &_intro->child<MovieClip>("horse_animation_" + number),
             &_intro->child("result_box_" + number), &_intro->child<TextField>("result_multiplier_" + number)});
        // Holds the index, not a pointer to the horse, as the growing vector may still move its
        // elements.
        _horses.back().button->on(Event::TRIGGERED, this, [this, index] { pick(index); });
    }
    _caps = &_intro->child("caps");
    _bgs = &_intro->child<Sprite>("bgs");
    _grid = &_intro->child("grid");
    _finishLine = &_intro->child("finish_line");
    _message = &_intro->child("message");
}

void FreespinHorseRacing::reset() {
    RevealFreespin::reset();
    _grid->setX(0);
    for (const Horse& horse : _horses) {
        horse.button->setEnabled(true);
        horse.button->setVisible(true);
        horse.runner->setVisible(false);
        horse.runner->setPosition(horse.button->position() + Point{RUNNER_OFFSET, 0});
        horse.resultBox->setVisible(false);
        horse.result->setVisible(false);
    }
    for (int tile = 0; tile < _bgs->numChildren(); ++tile) {
        // Each tile overlaps the one before by 1: tiles of 100 stand at 0, 99 and 198.
        _bgs->childAt(tile).setX(static_cast<float>(tile) * (_bgs->childAt(tile).width() - 1));
    }
    _finishLine->setVisible(false);
    _caps->setVisible(false);
    _message->setVisible(true);
}

void FreespinHorseRacing::pick(int index) {
    // A pool that is too small for the field leaves the last horses with the player's own multiplier.
    std::vector<int> multipliers = otherMultipliers();
    multipliers.resize(TOTAL_HORSES - 1, _currentMultiplier);
    // With a pool of 1, 2, 3, 4, an own multiplier of 5 and index 2, the field is 1, 2, 5, 3, 4.
    multipliers.insert(multipliers.begin() + index, _currentMultiplier);
    for (auto multiplier = multipliers.begin(); Horse & horse : _horses) {
        horse.multiplier = *multiplier++;
        // A multiplier of 6 gives 13 frames per second; one below 0 counts as 0.
        horse.runner->setFps(std::max(horse.multiplier, 0) / 2.0 + SLOWEST_FPS);
        horse.runner->setVisible(true);
        horse.button->setEnabled(false);
        horse.button->setVisible(false);
    }
    _myHorseIndex = index;
    _message->setVisible(false);
    _phase = Phase::SpeedingUp;
    juggler().add(*this);
    playEffect("click_button");
    playEffect("pre_fs_horse_race");
}

void FreespinHorseRacing::advanceTime(double seconds) {
    const float distance = TRACK_SPEED * static_cast<float>(seconds);
    // Separate tests, not an else chain: a phase that begins here already moves its part in the
    // same frame, with no standstill between.
    if (_phase == Phase::SpeedingUp) {
        speedUp(static_cast<float>(seconds));
    }
    if (_phase == Phase::Middle || _phase == Phase::Ending) {
        scrollTrack(distance);
    }
    if (_phase == Phase::Ending) {
        shift(*_finishLine, -distance);
        if (rightEdge(*_finishLine) < trackWidth() / 2) {
            showResult();
        }
    }
    if (_phase == Phase::Hiding) {
        for (const Horse& horse : _horses) {
            shift(*horse.runner, distance);
        }
    }
}

void FreespinHorseRacing::speedUp(float seconds) {
    bool hasLeader = false;
    for (const Horse& horse : _horses) {
        // Never at a standstill, or a field of multipliers of 0 would not finish.
        shift(*horse.runner, static_cast<float>(std::max(horse.multiplier, 1)) * SPEED_PER_MULTIPLIER * seconds);
        // No early exit, so every horse gets its step for this frame. On a track of 900 the leader
        // is there at 600.
        hasLeader |= horse.runner->x() >= trackWidth() * 2 / 3;
    }
    if (hasLeader) {
        // Ends the calls of speedUp, so the timer is set once.
        _phase = Phase::Middle;
        delay(MIDDLE_SECONDS, &FreespinHorseRacing::startEnding);
    }
}

void FreespinHorseRacing::scrollTrack(float distance) {
    if (rightEdge(*_grid) > 0) {
        shift(*_grid, -distance);
    }
    for (const auto& tile : _bgs->children()) {
        shift(*tile, -distance);
    }
    // A second pass, so that the right end is measured after all tiles have moved; it is read anew
    // for each one that wraps.
    for (const auto& tile : _bgs->children()) {
        if (rightEdge(*tile) <= 0) {
            tile->setX(_bgs->localBounds().right() - 2);
        }
    }
}

void FreespinHorseRacing::startEnding() {
    _phase = Phase::Ending;
    _finishLine->setX(trackWidth() + FINISH_LINE_LEAD);
    _finishLine->setVisible(true);
}

void FreespinHorseRacing::showResult() {
    _phase = Phase::Hiding;
    _caps->setVisible(true);
    stopMusic("pre_free_spin_loop");
    playEffect("fs_multiplier_reveal");
    for (const Horse& horse : _horses) {
        horse.resultBox->setVisible(true);
        horse.result->setText("x" + std::to_string(horse.multiplier));
        // Told by position in the list, since another horse can carry the same multiplier.
        horse.result->setColor(&horse == &_horses[_myHorseIndex] ? MY_COLOR : OTHER_COLOR);
        horse.result->setVisible(true);
    }
    // The horses run on for two seconds before the frames stop; the results stay for two more.
    delay(HIDING_SECONDS, [this] { juggler().remove(*this); });
    delay(RESULT_SECONDS, [this] { getReadyForFreespins(); });
}

float FreespinHorseRacing::trackWidth() const {
    // Without a clip the track is as wide as the default screen.
    return _intro->clipRect().value_or(Rect{0, 0, DEFAULT_SCREEN_SIZE.width, 0}).width;
}

}  // namespace pellamor::slot
