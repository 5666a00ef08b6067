/*
 * Plays a single kick whose result is settled by the round's prize before the player chooses; the
 * spot only selects the ball's path and the side of the dive. setup picks the keeper and resets
 * the board, and start enables the targets. A pick then runs through the whistle to
 * startAnimation, which sets keeper, sounds and ball going on separate timers that share the same
 * starting moment. The end of the ball's tween fades in the text and ends the bonus.
 */
#include "games/bingo/bonus/TavorinFootballBonus.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "games/bingo/bonus/TavorinStyle.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::bingo {
namespace {

// A flight bends toward `bend` and finishes at `net`; only a goal goes on to `ground`. Net and
// ground share their x in each path, so the ball drops straight down.
struct BallPath {
    Point bend;
    Point net;
    Point ground;
};

/// One path for each spot; the first half of the spots are on the left of the goal.
constexpr std::array BALL_POINTS{
    BallPath{{300, 90}, {363, 190}, {363, 268}}, BallPath{{300, 90}, {417, 229}, {417, 268}},
    BallPath{{300, 90}, {363, 259}, {363, 268}}, BallPath{{430, 80}, {505, 220}, {505, 268}},
    BallPath{{430, 80}, {550, 190}, {550, 268}}, BallPath{{430, 80}, {550, 259}, {550, 268}},
};
constexpr double SCALE_AT_BEND = 0.66;
constexpr double SCALE_IN_GOAL = 0.33;

constexpr double WHISTLE_SECONDS = 0.7;
constexpr double FLIGHT_SECONDS = 0.8;
constexpr double DROP_SECONDS = 0.8;
constexpr double TEXT_FADE_SECONDS = 0.5;
constexpr double END_SECONDS = 3;

// Moments of the shot, in seconds from its start.
constexpr double KICK_TIME = 0.2;
// The keeper starts at DIVE_TIME when the ball goes in and at BLOCK_TIME when it is saved.
constexpr double DIVE_TIME = 0.4;
constexpr double BLOCK_TIME = 0.5;
constexpr double NET_TIME = 0.6;
constexpr double CROWD_TIME = 0.65;
constexpr double CATCH_TIME = 0.8;

constexpr std::string_view WON_HEADING = "bingo_bonus_won";
constexpr std::string_view MISS_HEADING = "game_bonus_miss";

}  // namespace

TavorinFootballBonus::TavorinFootballBonus()
    : BingoBonusScreen({.introMusic = {tavorin::MUSIC}, .end = tavorin::END_POPUP_SOUND}) {}

void TavorinFootballBonus::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _targets = child<Sprite>("targets").numberedChildren<BaseButton>("target_");
    // Targets beyond the listed paths get no handler, which keeps the spot a valid index in
    // flyBall.
    for (std::size_t spot = 0; spot < std::min(_targets.size(), BALL_POINTS.size()); ++spot) {
        _targets[spot]->on(Event::TRIGGERED, this, [this, spot] { targetButtonHandler(spot); });
    }
    _player = &child<MovieClip>("player");
    _goalKeeper = &child<MovieClip>("keeper");
    _goalKeeperBlock = &child<MovieClip>("keeper_block");
    _ball = &child("ball");
    _text = &child<TextField>("text");
    for (auto* part : std::array<DisplayObject*, 5>{_player, _goalKeeper, _goalKeeperBlock, _ball, _text}) {
        // These parts must not take touches meant for the targets.
        part->setTouchable(false);
    }
    // Taken before any flight has moved the ball, since resetBall returns to it.
    _ballInitialPoint = _ball->position();
}

void TavorinFootballBonus::setup(const BonusRound& round) {
    BingoBonusScreen::setup(round);
    for (BaseButton* target : _targets) {
        target->setVisible(true);
        // The targets can be seen already but take no pick until start.
        target->setEnabled(false);
    }
    _text->setText(std::to_string(round.prize));
    _text->setAlpha(0);
    for (MovieClip* clip : {_player, _goalKeeper, _goalKeeperBlock}) {
        clip->stop();
    }
    resetBall();
    _goalKeeper->setVisible(scores());
    _goalKeeperBlock->setVisible(!scores());
    _currentKeeper = scores() ? _goalKeeper : _goalKeeperBlock;
}

void TavorinFootballBonus::start() {
    playEffect("bns_crowd_intro_snd");
    for (BaseButton* target : _targets) {
        target->setEnabled(true);
    }
}

void TavorinFootballBonus::end() {
    playEffect("bns_popup_snd");
    BingoBonusScreen::end();
}

void TavorinFootballBonus::fillEndPopup(Sprite& popup) {
    BingoBonusScreen::fillEndPopup(popup);
    // A save is no win, so its heading says what happened, as the board did.
    if (auto* heading = popup.findChild<TextField>("title")) {
        LocalizationProvider::setText(*heading, scores() ? WON_HEADING : MISS_HEADING);
    }
}

void TavorinFootballBonus::targetButtonHandler(std::size_t spot) {
    playEffect("bns_select_snd");
    playEffect("bns_whistle_snd");
    for (BaseButton* target : _targets) {
        target->setVisible(false);
        // Hiding alone would not stop a second finger that is already down on another spot.
        target->setEnabled(false);
    }
    delay(WHISTLE_SECONDS, [this, spot] { startAnimation(spot); });
}

void TavorinFootballBonus::startAnimation(std::size_t spot) {
    // setup has put the prize in the text, which is right for a goal; a save replaces it while it
    // is still transparent.
    if (!scores()) {
        _text->setText(LocalizationProvider::getLocalizedString(MISS_HEADING));
    }
    moveKeeper(spot);
    delay(KICK_TIME, [] { playEffect("bns_kick_snd"); });
    delay(NET_TIME, [] { playEffect("bns_goal_net_snd"); });
    delay(CROWD_TIME, [] { playEffect("bns_crowd_goal_snd"); });
    _player->restart();
    flyBall(spot);
}

void TavorinFootballBonus::moveKeeper(std::size_t spot) {
    // Both keepers are drawn diving to the left.
    const bool kickedLeft = spot < BALL_POINTS.size() / 2;
    // A scale of -1 mirrors the clip to dive right. For a goal at spot 1, left, both sides are
    // true and the keeper is mirrored away from the ball. For a save there they differ, so he
    // dives left to meet it.
    _currentKeeper->setScaleX(kickedLeft == scores() ? -1 : 1);
    _currentKeeper->stop();
    delay(scores() ? DIVE_TIME : BLOCK_TIME, [this] { _currentKeeper->play(); });
}

void TavorinFootballBonus::flyBall(std::size_t spot) {
    const BallPath& path = BALL_POINTS[spot];
    const auto shrink = [this](double share) {
        const double scale =
            std::lerp(std::lerp(1.0, SCALE_AT_BEND, share), std::lerp(SCALE_AT_BEND, SCALE_IN_GOAL, share), share);
        _ball->setScale(static_cast<float>(scale));
    };
    // Without this the flight would start from wherever the last one left the ball.
    resetBall();
    Tween flight = tween(*_ball, FLIGHT_SECONDS).delay(KICK_TIME).ease(Ease::OutExpo);
    flight.curve({path.bend, path.net}).value(0, 1, shrink);
    if (scores()) {
        flight.andThen(DROP_SECONDS).position(path.ground).ease(Ease::OutBounce);
    } else {
        // The flight lasts until 1.0 seconds, but a saved ball vanishes at 0.8, when the easing
        // has already brought it almost to its end point.
        delay(CATCH_TIME, &TavorinFootballBonus::hideBall);
    }
    // Attached last so that it follows the drop when there is one: about 1.8 seconds into a goal,
    // and 1.0 into a save.
    flight.then([this] { onAnimationCompleteHandler(); });
}

void TavorinFootballBonus::resetBall() {
    _ball->setVisible(true);
    _ball->setPosition(_ballInitialPoint);
    _ball->setScale(1);
}

void TavorinFootballBonus::hideBall() {
    _ball->setVisible(false);
}

void TavorinFootballBonus::onAnimationCompleteHandler() {
    tween(*_text, TEXT_FADE_SECONDS).alpha(1);
    endAfter(END_SECONDS);
}

}  // namespace pellamor::bingo
