/*
 * Plays one penalty kick whose outcome is settled before the player aims: reset copies the drawn
 * prize to _totalWon, and isGoal asks that field alone, so the tapped spot chooses only the
 * pictures. start enables the buttons, and kick takes them away and runs two chains side by side,
 * the keeper's dive and the ball's flight. The ball's chain goes on through onBallArrived to
 * showResult, which calls _endCallback. The inherited getReady and showIntroPopup reach this
 * class's reset.
 */
#include "games/slot/bonus/SlotBonusFootball.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/Utils.h"
#include "platform/display/Children.h"

#include <array>

namespace pellamor::slot {
namespace {

constexpr int SPOTS_IN_ROW = 3;

/// What the keeper can do about a kick at one spot.
struct Keeper {
    const char* save;
    std::vector<const char*> misses;
};

// Indexed by spot, so the rows must keep the order of the buttons in "targets", upper row first.
// Each name, behind its prefix, must be a clip in the scene, since init looks them all up.
const std::array<Keeper, 2 * SPOTS_IN_ROW> KEEPER{{
    {"left_up", {"down", "up", "right_up", "right_down"}},
    {"up", {"left_up", "left_down", "right_up", "right_down"}},
    {"right_up", {"down", "up", "left_up", "left_down"}},
    {"left_down", {"down", "up", "right_up", "right_down"}},
    {"down", {"center", "up", "left_up", "left_down", "right_up", "right_down"}},
    {"right_down", {"down", "up", "left_up", "left_down"}},
}};
const std::string SAVE_PREFIX = "goalkeeper_catch_";
const std::string MISS_PREFIX = "goalkeeper_fail_";

/// Where the ball swerves to on its way, from the spot's centre, by column.
constexpr std::array<Point, SPOTS_IN_ROW> SWERVE{{{100, -20}, {20, -20}, {-100, -20}}};
constexpr float BALL_SCALE_IN_GOAL = 0.68F;
constexpr float DROP_DRIFT = 10;

constexpr double RUN_UP_SECONDS = 0.6;
// Counted from the tap, the ball leaves at 0.6 s and arrives at 1.0 s. A dive of 0.5 s waits 0.5 +
// 0.3 s and plays from 0.8 to 1.3 s; one longer than 0.8 s starts at 0.5 s and ends after 1.3 s.
constexpr double KEEPER_DELAY_SECONDS = 0.5;
constexpr double DIVE_SECONDS = 0.8;
constexpr double SHOT_SECONDS = 0.4;
constexpr double DROP_SECONDS = 1;
constexpr double RESULT_DELAY_SECONDS = 1;
constexpr double RESULT_GROW_SECONDS = 0.5;
constexpr double RESULT_SECONDS = 3;

}  // namespace

void SlotBonusFootball::init(LibraryLoader& library) {
    MiniGame::init(library);  // NOLINT(bugprone-parent-virtual-call): there is no board of values here
    _spots = childrenOf<Button>(child<Sprite>("targets"));
    // A spot indexes KEEPER, its remainder by three picks the swerve, and button 3 gives the
    // height of the lower row.
    if (_spots.size() != KEEPER.size()) {
        throw std::runtime_error("'" + name() + "' needs six buttons in its 'targets'");
    }
    _dives.clear();
    for (int spot = 0; spot < std::ssize(_spots); ++spot) {
        _spots[spot]->off(Event::TRIGGERED, this);
        _spots[spot]->on(Event::TRIGGERED, this, [this, spot] { kick(spot); });
        _dives.push_back(&child<MovieClip>(SAVE_PREFIX + KEEPER.at(spot).save));
        for (const char* miss : KEEPER.at(spot).misses) {
            _dives.push_back(&child<MovieClip>(MISS_PREFIX + miss));
        }
    }
    _prize = &child<TextField>("prize");
    _player = &child<MovieClip>("player");
    _goalKeeperIdle = &child("goal_keeper_idle");
    _ball = &child("ball");
    _ball->alignPivot();
    _ballInitPos = _ball->position();
    reset();
}

void SlotBonusFootball::reset() {
    for (Button* spot : _spots) {
        spot->setVisible(true);
        spot->setEnabled(false);
    }
    // Must be set before isGoal is asked, here and during the kick; the end popup shows this same
    // amount.
    _totalWon = data().prize;
    // Bound by key alone, so that a table without the text leaves the last one in place.
    if (isGoal()) {
        LocalizationProvider::setTextfield(*_prize, "nemba_folt_goal");
        LocalizationProvider::setDynamicTextField(*_prize, {formatCoins(toCoins(_totalWon))});
    } else {
        LocalizationProvider::setTextfield(*_prize, "nemba_folt_miss");
        LocalizationProvider::setDynamicTextField(*_prize);
    }
    _prize->setVisible(false);
    _prize->setScale(0);
    _goalKeeperIdle->setVisible(true);
    for (MovieClip* dive : _dives) {
        dive->setVisible(false);
    }
    _player->stop();
    _ball->setVisible(true);
    _ball->setPosition(_ballInitPos);
    _ball->setScale(1);
}

void SlotBonusFootball::start() {
    playMusic("bns_loop");
    for (Button* spot : _spots) {
        spot->setEnabled(true);
    }
}

void SlotBonusFootball::kick(int spot) {
    // Disables the buttons, so that no second kick can start, but also shows them, so they are
    // hidden after it.
    reset();
    for (Button* button : _spots) {
        button->setVisible(false);
    }
    _player->play();
    playEffect("bns_select_item");
    delay(RUN_UP_SECONDS, [this, spot] { launchBall(spot); });

    // A short dive starts later, so that it still ends just after the ball has arrived.
    MovieClip& dive = chooseDive(spot);
    delay(KEEPER_DELAY_SECONDS + std::max(DIVE_SECONDS - dive.totalTime(), 0.0), [this, &dive] {
        _goalKeeperIdle->setVisible(false);
        dive.setVisible(true);
        dive.restart();
    });
}

// A goal draws one of the dives that miss this spot, while a save has one fixed clip. kick calls
// this at once because the clip's length decides when the dive starts.
MovieClip& SlotBonusFootball::chooseDive(int spot) const {
    const Keeper& keeper = KEEPER.at(spot);
    return child<MovieClip>(isGoal() ? MISS_PREFIX + drawFrom(keeper.misses, decorRandom())
                                     : SAVE_PREFIX + keeper.save);
}

void SlotBonusFootball::launchBall(int spot) {
    const Point center = _spots[spot]->boundsIn(*this).center();
    tween(*_ball, SHOT_SECONDS)
        .curve({center + SWERVE.at(spot % SPOTS_IN_ROW), center})
        .scale(BALL_SCALE_IN_GOAL)
        .ease(Ease::OutQuad)
        .then([this, spot] { onBallArrived(spot); });
    playEffect("bns_kick");
}

void SlotBonusFootball::onBallArrived(int spot) {
    playEffect(isGoal() ? "bns_goal" : "bns_goal_fail");
    // A saved ball disappears on arrival. A goal in the upper row, spots 0 to 2, bounces down to
    // the height of the lower row; one in the lower row stays where it landed.
    _ball->setVisible(isGoal());
    if (isGoal() && spot < SPOTS_IN_ROW) {
        const float floor = _spots[SPOTS_IN_ROW]->boundsIn(*this).center().y;
        tween(*_ball, DROP_SECONDS)
            .curve({{_ball->x() + DROP_DRIFT, floor / 2}, {_ball->x(), floor}})
            .ease(Ease::OutBounce);
    }
    delay(RESULT_DELAY_SECONDS, &SlotBonusFootball::showResult);
}

void SlotBonusFootball::showResult() {
    _prize->setVisible(true);
    tween(*_prize, RESULT_GROW_SECONDS).scale(1).ease(Ease::OutBack);
    // Runs from the start of the growth, so the text stands at full size for 2.5 s before the
    // bonus ends.
    delay(RESULT_SECONDS, [this] { callIfSet(_endCallback); });
}

void SlotBonusFootball::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    SlotBonusPick::showEndPopup(popup, shareToggle, std::move(callback));
    playEffect("popup_bonus_won_snd");
}

}  // namespace pellamor::slot
