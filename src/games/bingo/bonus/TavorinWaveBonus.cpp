/*
 * Lets a surfer circle on an ellipse and do one trick at the end of each lap, as many as the prize
 * earns. goHandler leads through a wait and a glide to the frame handler, which moves surfer and
 * water until a lap is done. _surferState then decides: Idle starts a trick, Ending finishes the
 * bonus, and PerformingAction makes frames pass without effect while a tween has control. setup
 * must come before start, as it sets the angles and counts the tricks.
 */
#include "games/bingo/bonus/TavorinWaveBonus.h"

#include "core/sounds/SoundManager.h"
#include "games/bingo/bonus/TavorinStyle.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/IncrementalLabel.h"

namespace pellamor::bingo {
namespace {

/// A prize earns one trick for each of these that it exceeds.
constexpr std::array PRIZE_BANDS{0, 100, 200, 400, 750};
constexpr int MOST_TRICKS = PRIZE_BANDS.size();

constexpr Point SURFER_ENTRY{0, 387};
constexpr Point RIDE_CENTER{397, 387};
constexpr Point RIDE_RADIUS{200, 50};
constexpr float TUBE_ENTRY_X = -400;
constexpr float TUBE_REST_X = -800;
constexpr float TUBE_SWAY = 100;

constexpr double FULL_TURN = 360;
constexpr double FIRST_ANGLE = 135;
// Two and a half turns, so a lap ends at 180 degrees, the left end of the ellipse, where a trick
// has room to cross to the right.
constexpr double LAP_END_ANGLE = 900;
constexpr double SURFER_DEGREES_PER_FRAME = 1.6;
constexpr double WATER_DEGREES_PER_FRAME = 1.2;

constexpr float METER_START_X = 501;
constexpr float METER_STEP = 39;

constexpr double GO_SECONDS = 1;
constexpr double GLIDE_SECONDS = 2;
constexpr double METER_SECONDS = 0.5;
constexpr double WIPEOUT_SECONDS = 2;

/// One leg of a trick; `offset` is from the trick's start.
struct TrickLeg {
    double seconds;
    Point offset;
    float degrees;
    Ease ease;
};
constexpr std::array TRICK{
    TrickLeg{0.8, {150, -200}, -75, Ease::Out},
    TrickLeg{0.8, {300, 50}, 30, Ease::In},
    TrickLeg{0.4, {400, 0}, 0, Ease::Linear},
};

}  // namespace

TavorinWaveBonus::TavorinWaveBonus()
    : BingoBonusScreen({.introMusic = {tavorin::MUSIC, tavorin::SECOND_MUSIC}, .end = tavorin::END_POPUP_SOUND}) {}

void TavorinWaveBonus::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _goButton = &child<BaseButton>("goButton");
    _goButton->setVisible(true);
    _goButton->on(Event::TRIGGERED, this, &TavorinWaveBonus::goHandler);

    const auto& wave = child<Sprite>("wave");
    _waterTube = &wave.child<Sprite>("tube");
    _surferIdle = &wave.child<MovieClip>("surfer_idle");
    _surferActing = &wave.child<MovieClip>("surfer_acting");
    _surferWipeout = &wave.child<MovieClip>("surfer_wipeout");
    _surferIdle->setVisible(true);
    _surferActing->setVisible(false);
    _surferWipeout->setVisible(false);

    _setMeter = &child("set-meter");
    _wonLabel = &child<IncrementalLabel>("won_label");
}

void TavorinWaveBonus::setup(const BonusRound& round) {
    BingoBonusScreen::setup(round);
    _surferIdle->setPosition(SURFER_ENTRY);
    _waterTube->setX(TUBE_ENTRY_X);
    _surferAngle = FIRST_ANGLE;
    _waterAngle = 0;
    _wonLabel->reset(0);
    _wonLabel->setVisible(false);
    _setMeter->setX(METER_START_X);

    // A prize of 250 exceeds 0, 100 and 200 and earns three tricks; exactly 100 exceeds only 0 and
    // earns one.
    _totalSteps = static_cast<int>(std::ranges::count_if(PRIZE_BANDS, [&](int band) { return round.prize > band; }));
    // Whole division drops the remainder: 250 over three tricks adds 83 each time. endAction makes
    // up for it by showing the full prize after the last one. No tricks means no division.
    _wonIncrement = _totalSteps > 0 ? round.prize / _totalSteps : 0;
    _stepsTaken = 0;
}

void TavorinWaveBonus::start() {
    _goButton->setVisible(true);
    juggler().add(*_surferIdle);
    _surferIdle->play();
    _surferState = SurferState::Idle;
    _surferIdle->setVisible(true);
    _wonLabel->setVisible(true);
    setVisible(true);
}

void TavorinWaveBonus::end() {
    off(Event::ENTER_FRAME, this);
    _goButton->setVisible(false);
    // The idle surfer joined the juggler in start and the wipeout in callEndBonus, and both leave
    // it here.
    for (MovieClip* clip : {_surferIdle, _surferWipeout}) {
        clip->stop();
        juggler().remove(*clip);
        clip->setVisible(false);
    }
    BingoBonusScreen::end();
}

void TavorinWaveBonus::goHandler() {
    _goButton->setVisible(false);
    delay(GO_SECONDS, &TavorinWaveBonus::goSurfStartHandler);
}

void TavorinWaveBonus::goSurfStartHandler() {
    // The glide aims at the spot that the starting angles give, about (256, 422) for the surfer
    // and -800 for the tube, so the first frame of the ride makes no jump.
    tween(*_surferIdle, GLIDE_SECONDS).position(surferPosition());
    // Both glides last equally long, so one completion callback serves for the two.
    tween(*_waterTube, GLIDE_SECONDS).x(tubeX()).then([this] { onSurferAppeared(); });
}

void TavorinWaveBonus::onSurferAppeared() {
    on(Event::ENTER_FRAME, this, &TavorinWaveBonus::enterFrameHandler);
    _wonLabel->setValue(0);
    // Without tricks the surfer still rides one lap, and then wipes out.
    if (_totalSteps == 0) {
        _surferState = SurferState::Ending;
    }
}

void TavorinWaveBonus::enterFrameHandler() {
    // The angles stand still during a trick, so the ride can resume from where it stopped.
    if (_surferState == SurferState::PerformingAction) {
        return;
    }
    _surferIdle->setPosition(surferPosition());
    _waterTube->setX(tubeX());
    _surferAngle += SURFER_DEGREES_PER_FRAME;
    _waterAngle += WATER_DEGREES_PER_FRAME;
    if (_surferAngle <= LAP_END_ANGLE) {
        return;
    }

    // Keeps the overshoot instead of snapping to 180: the first lap ends at about 901.4 and leaves
    // 181.4. Sine and cosine repeat every full turn, so neither the surfer nor the tube jumps.
    _surferAngle = std::fmod(_surferAngle, FULL_TURN);
    _waterAngle = std::fmod(_waterAngle, FULL_TURN);
    if (_surferState == SurferState::Idle) {
        performAction();
    } else {
        callEndBonus();
    }
}

void TavorinWaveBonus::performAction() {
    _surferState = SurferState::PerformingAction;
    swapSurfer(*_surferIdle, *_surferActing);
    // The legs are offsets from this point, not from each other. The last ends 400 to the right,
    // twice the ellipse's radius, with the rotation back at 0 for the next trick.
    const Point from = _surferActing->position();
    Tween trick = tween(*_surferActing, TRICK.front().seconds);
    for (const TrickLeg& leg : TRICK) {
        // The tween was created with the first leg's duration, so only later legs are appended.
        if (&leg != &TRICK.front()) {
            trick.andThen(leg.seconds);
        }
        trick.position(from + leg.offset).rotation(radians(leg.degrees)).ease(leg.ease);
    }
    trick.then([this] { endAction(); });

    // From here _totalSteps counts the tricks still to do, which endAction tests for what comes
    // next.
    --_totalSteps;
    ++_stepsTaken;
    playEffect("bns_perfect_snd");
    playEffect("bns_special_snd");
}

void TavorinWaveBonus::endAction() {
    swapSurfer(*_surferActing, *_surferIdle);
    // The trick has crossed the ellipse, from its left end to its right.
    _surferAngle += FULL_TURN / 2;
    _surferState = _totalSteps > 0 ? SurferState::Idle : SurferState::Ending;
    // For 250 the label goes to 83, then 166, and the last trick sets 250 itself.
    _wonLabel->setValue(_totalSteps > 0 ? _wonLabel->value() + _wonIncrement : _round.prize);
    tween(*_setMeter, METER_SECONDS).x(_setMeter->x() + METER_STEP);

    playEffect("bns_combo_snd");
    playEffect("bns_claps_snd");
    if (_stepsTaken == MOST_TRICKS) {
        playEffect("bns_claps2_snd");
    }
}

void TavorinWaveBonus::callEndBonus() {
    // A surfer who has done every possible trick leaves without falling.
    if (_stepsTaken == MOST_TRICKS) {
        end();
        return;
    }
    swapSurfer(*_surferIdle, *_surferWipeout);
    juggler().add(*_surferWipeout);
    _surferWipeout->restart();
    playEffect("bns_fail_snd");
    // The frame handler stays attached until end, so the tube keeps swaying during the fall.
    endAfter(WIPEOUT_SECONDS);
}

Point TavorinWaveBonus::surferPosition() const {
    const float angle = radians(static_cast<float>(_surferAngle));
    return RIDE_CENTER + Point{std::cos(angle) * RIDE_RADIUS.x, std::sin(angle) * RIDE_RADIUS.y};
}

float TavorinWaveBonus::tubeX() const {
    // Swings up to 100 to either side of the rest position, at its own pace, as the water angle
    // grows more slowly than the surfer's.
    return TUBE_REST_X + std::sin(radians(static_cast<float>(_waterAngle))) * TUBE_SWAY;
}

void TavorinWaveBonus::swapSurfer(MovieClip& shown, MovieClip& next) {
    // The next clip takes over the position before it is shown, so the figure changes its pose
    // without jumping.
    next.setPosition(shown.position());
    next.setVisible(true);
    shown.setVisible(false);
}

}  // namespace pellamor::bingo
