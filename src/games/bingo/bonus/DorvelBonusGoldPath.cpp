/*
 * Plays a bonus in which each spin of a wheel moves a character along a path of prizes. A spin
 * takes one move from the round, turns the wheel to its slice and then either ends the bonus on a
 * 0 or chains the jump: take-off clip, landing clip, idle clip. Each step starts the next through
 * a tween or a clip's completion, and the buttons stay disabled in between. The three clips stand
 * in for one another, so only one of them is on display at a time. The bonus also ends when no
 * wheel moves are left.
 */
#include "games/bingo/bonus/DorvelBonusGoldPath.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "platform/render/Filters.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::bingo {
namespace {

// Start and end are measured on the screen itself, the displacement within a coin spot, since the
// character becomes a child of the spot it stands on.
constexpr Point CHARACTER_START{426, 538};
constexpr Point CHARACTER_END{560, 245};
constexpr Point CHARACTER_DISPLACEMENT{41, 28};  // inside a coin spot
constexpr int CHARACTER_LAYER = 1;               // over a spot's coin, under its label
constexpr float LIGHT = 0.2F;

constexpr double FULL_TURNS = 8;
constexpr double WIND_UP_ANGLE = PI / 4;
constexpr double SETTLE_ANGLE = PI / 2;
constexpr double WIND_UP_SECONDS = 0.5;
constexpr double TURN_SECONDS = 4;
constexpr double SETTLE_SECONDS = 0.5;
constexpr double END_SECONDS = 2;

constexpr std::string_view MUSIC = "bns2_music_loop_snd";
constexpr std::string_view POPUP_SOUND = "bns2_collect_snd";

Ref<Filter> makeLightFilter(float amount) {
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(amount);
    filter->adjustSaturation(amount);
    return filter;
}

void face(DisplayObject& character, float direction) {
    character.setScaleX(std::abs(character.scaleX()) * direction);
}

}  // namespace

DorvelBonusGoldPath::DorvelBonusGoldPath()
    : BingoBonusScreen({.intro = POPUP_SOUND, .startMusic = MUSIC, .end = POPUP_SOUND}),
      _lightFilter(makeLightFilter(LIGHT)), _reverseLightFilter(makeLightFilter(-LIGHT)) {}

void DorvelBonusGoldPath::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _coinsSpot = numberedChildren<Sprite>("coin_spot_");
    _finalSpot = &child<TextField>("final_spot");
    _wheel = &child<Sprite>("wheel");
    _spinButton = &child<BaseButton>("spin-button");
    _startButton = &child<BaseButton>("start-button");
    for (BaseButton* button : {_spinButton, _startButton}) {
        button->on(Event::TRIGGERED, this, &DorvelBonusGoldPath::spin);
    }

    _idleCharacter = &child<MovieClip>("character_idle");
    _jumpStartCharacter = &child<MovieClip>("character_jump_start");
    _jumpEndCharacter = &child<MovieClip>("character_jump_end");
    _coinsAnimation = &child<MovieClip>("coins_animation");
    _coinsAnimation->setVisible(false);
    _coinsAnimation->setLoop(true);

    _jumpStartCharacter->removeFromParent();
    _jumpEndCharacter->removeFromParent();
    addChild(*_idleCharacter).setPosition(CHARACTER_START);
    _idleCharacter->setFilter(_reverseLightFilter);
}

void DorvelBonusGoldPath::setup(const BonusRound& round) {
    BingoBonusScreen::setup(round);
    // A copy, because `takeFirst` uses the list up. The prizes go to the coin spots in order, and
    // the next one to the final spot.
    std::vector<int> prizes = round.pool;
    for (Sprite* spot : _coinsSpot) {
        spot->child<TextField>("label").setText(std::to_string(takeFirst(prizes)));
        spot->setFilter(nullptr);
    }
    _finalSpot->setText(std::to_string(takeFirst(prizes)));
    _finalSpot->setFilter(nullptr);

    // After an earlier round the character may still stand on a coin spot, so it is brought back
    // to the screen.
    addChild(*_idleCharacter).setPosition(CHARACTER_START);
    _idleCharacter->setFilter(nullptr);
    face(*_idleCharacter, -1);
    face(*_jumpStartCharacter, -1);
    _coinsAnimation->setVisible(false);
    enableSpin(false);
}

void DorvelBonusGoldPath::start() {
    enableSpin(true);
    playStartMusic();
}

void DorvelBonusGoldPath::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    // Lets the coins play to their end instead of starting over behind the popup.
    _coinsAnimation->setLoop(false);
    BingoBonusScreen::showEndPopup(popup, shareToggle, std::move(callback));
}

void DorvelBonusGoldPath::enableSpin(bool enabled) {
    _spinButton->setEnabled(enabled);
    _startButton->setEnabled(enabled);
}

void DorvelBonusGoldPath::spin() {
    // Disabled before a move is taken, so that a second press cannot use up another one.
    // `onArrived` enables the buttons again.
    enableSpin(false);
    _currentPoolIndex = takeFirst(_round.indexes);
    _currentWheelIndex = takeFirst(_round.wheelIndexes);
    playEffect("bns2_wheel_spin_snd");

    // The angles are tweened as numbers, because a rotation reads back without its whole turns.
    const auto turn = [this](double angle) { _wheel->setRotation(static_cast<float>(angle)); };
    const auto slices = static_cast<double>(std::max<std::size_t>(_round.wheelPool.size(), 1));
    // Brings a negative rotation into the range of one turn, so that the wheel starts where it is
    // seen: minus a quarter turn becomes three quarters.
    const double rest = std::fmod(_wheel->rotation() + TAU, TAU);
    // Stopping short of the full turns by the slice's share brings that slice to where slice 0
    // rests. With 8 slices, slice 2 gives 8 - 2/8 = 7.75 turns.
    const double target = TAU * (FULL_TURNS - _currentWheelIndex / slices);
    Tween legs = tween(WIND_UP_SECONDS).value(rest, rest + WIND_UP_ANGLE, turn).ease(Ease::InBack);
    // Each leg has to start at the angle where the one before it ended, or the wheel would jump.
    legs.andThen(TURN_SECONDS).value(rest + WIND_UP_ANGLE, target - SETTLE_ANGLE, turn);
    legs.andThen(SETTLE_SECONDS).value(target - SETTLE_ANGLE, target, turn).ease(Ease::OutBack);
    legs.then([this] { onWheelStopped(); });
}

void DorvelBonusGoldPath::onWheelStopped() {
    // A move that was cut short at the end of the path may have no slice of its own.
    const bool onWheel = _currentWheelIndex >= 0 && _currentWheelIndex < std::ssize(_round.wheelPool);
    if (onWheel && _round.wheelPool[_currentWheelIndex] == 0) {
        endAfter(END_SECONDS);
    } else if (_idleCharacter->isPlaying()) {
        // Waits for the idle clip to finish, so that the take-off does not cut into its movement.
        _idleCharacter->once(Event::COMPLETE, this, &DorvelBonusGoldPath::jump);
    } else {
        jump();
    }
}

void DorvelBonusGoldPath::jump() {
    playEffect("bns2_walk_snd");
    // The parent has to be read before the clip is removed, as it tells where the character
    // stands.
    Sprite* from = _idleCharacter->parent();
    _idleCharacter->removeFromParent();
    from->setFilter(nullptr);

    stand(*_jumpStartCharacter, from == this ? nullptr : from);
    _jumpStartCharacter->setPosition(_idleCharacter->position());
    _jumpStartCharacter->restart();
    _jumpStartCharacter->once(Event::COMPLETE, this, &DorvelBonusGoldPath::arrive);
}

void DorvelBonusGoldPath::arrive() {
    playEffect("bns2_walk_stop_snd");
    _jumpStartCharacter->removeFromParent();
    // Turned towards the next spot on landing, with all clips alike, so that the character does
    // not flip when one replaces another.
    for (MovieClip* clip : {_idleCharacter, _jumpStartCharacter, _jumpEndCharacter}) {
        face(*clip, facing());
    }

    Sprite* spot = coinSpotAt(_currentPoolIndex);
    if (!spot) {
        arriveAtFinalSpot();
    }
    // The idle clip is still off the display here. Its position is set now because the landing
    // clip copies it, and `onArrived` then shows the idle clip in the same place.
    _idleCharacter->setPosition(spot ? CHARACTER_DISPLACEMENT : CHARACTER_END);
    _idleCharacter->setFilter(spot ? _reverseLightFilter : nullptr);

    stand(*_jumpEndCharacter, spot);
    _jumpEndCharacter->setPosition(_idleCharacter->position());
    _jumpEndCharacter->restart();
    _jumpEndCharacter->once(Event::COMPLETE, this, &DorvelBonusGoldPath::onArrived);
}

void DorvelBonusGoldPath::arriveAtFinalSpot() {
    _finalSpot->setFilter(_lightFilter);
    _coinsAnimation->setVisible(true);
    // Looping has to be switched on again, since `showEndPopup` of an earlier round switched it
    // off.
    _coinsAnimation->setLoop(true);
    _coinsAnimation->restart();
    stopMusic(MUSIC);
    playEffect("coins_snd");
    playEffect("bns2_amazing_snd");
}

void DorvelBonusGoldPath::onArrived() {
    _jumpEndCharacter->removeFromParent();
    Sprite* spot = coinSpotAt(_currentPoolIndex);
    stand(*_idleCharacter, spot);
    if (spot) {
        spot->setFilter(_lightFilter);
    }

    // `spin` has already taken the current move, so an empty list means that this was the last.
    if (_round.wheelIndexes.empty()) {
        endAfter(END_SECONDS);
    } else {
        enableSpin(true);
    }
}

// Compares the current spot with the next: from x 300 to x 220 gives -1. Differences under one
// pixel are cut to 0 and count as right, as does a place without a next coin spot.
float DorvelBonusGoldPath::facing() const {
    const Sprite* here = coinSpotAt(_currentPoolIndex);
    const Sprite* next = coinSpotAt(_currentPoolIndex + 1);
    return here && next && std::trunc(next->x() - here->x()) < 0 ? -1 : 1;
}

Sprite* DorvelBonusGoldPath::coinSpotAt(int position) const {
    return position >= 0 && position < std::ssize(_coinsSpot) ? _coinsSpot[position] : nullptr;
}

void DorvelBonusGoldPath::stand(MovieClip& clip, Sprite* spot) {
    if (spot) {
        spot->addChildAt(clip, CHARACTER_LAYER);
    } else {
        addChild(clip);
    }
}

}  // namespace pellamor::bingo
