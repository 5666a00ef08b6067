/*
 * Runs a pick game in two stages whose outcome comes from the round, not from which target is
 * touched. The first pick shows the round's number of fails, and after a fixed wait the second
 * stage opens. There each opened cover takes the next of the round's values and plays a clip,
 * whose end leads to onPrizeShown or onFailShown. Both finish in goOnUnless, which either lets the
 * next pick in or ends the bonus. init has to run first, as it finds the scene parts that the rest
 * uses, and a reset follows the end popup.
 */
#include "games/bingo/bonus/RivizudBonus.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Ranges.h"
#include "platform/display/Children.h"
#include "platform/display/MovieClip.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/WidgetHelpers.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

constexpr Color PICKED_COLOR = 0xFF8635;
constexpr Color PASSED_COLOR = 0x666666;
constexpr double REVEAL_SECONDS = 4.5;
// The sign starts here and moves up by one rung height for each prize, so a smaller y is higher on
// the ladder.
constexpr float SIGN_START_Y = 401;
constexpr float RUNG_HEIGHT = 31;
constexpr double CLIMB_SECONDS = 1;
constexpr double END_SECONDS = 1;

constexpr std::string_view COVER = "front-mopula";
constexpr std::string_view MARK_PREFIX = "meter_mopula_green";

bool isStage1Target(const Sprite* group) {
    return group && group->name().find("target_") != std::string::npos;
}

// Children without "target_" in their name are dropped, so other art in the same group is neither
// reset nor given a number.
std::vector<Sprite*> stage1Targets(const Sprite& group) {
    std::vector<Sprite*> targets = childrenOf<Sprite>(group);
    std::erase_if(targets, std::not_fn(isStage1Target));
    return targets;
}

/// The image that a touch has just ended on, if any.
Image* releasedImage(const TouchEvent& event) {
    return event.phase() == TouchPhase::Ended ? dynamic_cast<Image*>(event.touch().target) : nullptr;
}

void showFully(DisplayObject& object, bool visible) {
    object.setVisible(visible);
    object.setAlpha(1);
}

void putAway(MovieClip& clip) {
    clip.stop();
    clip.setVisible(false);
}

MovieClip& showAndPlay(MovieClip& clip) {
    clip.setVisible(true);
    clip.play();
    return clip;
}

// Puts the number on the first line and the localized label on the second. It leaves visibility
// alone, so a text can be filled in while it is still hidden.
void writeFails(const Sprite& target, int fails, Color color) {
    auto& text = target.child<TextField>("text");
    text.setText(fmt::format("{}\n{}", fails,
                             LocalizationProvider::getLocalizedString("rivizud_bingo_bonus_stage2_label_fail")));
    text.setColor(color);
}

}  // namespace

RivizudBonus::RivizudBonus()
    : BingoBonusScreen({.intro = "pop_intro_snd", .startMusic = "bns_music_loop_snd", .end = "popup_credits_won_snd"}) {
}

void RivizudBonus::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _stage1 = &child<Sprite>("stage1");
    _stage2 = &child<Sprite>("stage2");
    _stage1_targets = &_stage1->child<Sprite>("targets");
    _stage2_targets = &_stage2->child<Sprite>("targets");
    _fail_sign = &_stage2->child<Sprite>("sign-fails-container");
    _fail_text = &_stage2->child<TextField>("fails_text");
    _metterboard = &_stage2->child<Sprite>("metter-group");
    _metter_sign = &_metterboard->child("metter-sign");
    reset();
}

void RivizudBonus::reset() {
    _block = false;
    _failCount = 0;
    _prizeHitCount = 0;
    resetStage1();
    resetStage2();
}

void RivizudBonus::resetStage1() {
    showFully(*_stage1, true);
    for (Sprite* target : stage1Targets(*_stage1_targets)) {
        showFully(*target, true);
        target->child("text").setVisible(false);
        // Alpha is cleared as well as visibility; revealFails restores both through showFully.
        target->child("text").setAlpha(0);
        showFully(target->child("monkey_static"), true);
        target->child("monkey_static").setScale(1);
        putAway(target->child<MovieClip>("pick_fails"));
    }
}

void RivizudBonus::resetStage2() {
    showFully(*_stage2, false);
    for (Sprite* target : childrenOf<Sprite>(*_stage2_targets)) {
        target->setVisible(true);
        target->child(COVER).setVisible(true);
        // Touchable doubles as the mark of a cover that is still closed, which onStage2Touch and
        // goOnUnless both read.
        target->child(COVER).setTouchable(true);
        putAway(target->child<MovieClip>("normal"));
        putAway(target->child<MovieClip>("fail"));
    }
    // All the groups are hidden here, because the next round may allow another number of fails and
    // start shows just the one that fits.
    for (Sprite* group : childrenOf<Sprite>(*_fail_sign)) {
        group->setVisible(false);
        std::ranges::for_each(childrenOf<MovieClip>(*group), &MovieClip::stop);
    }
    // A climb that is still running would go on moving the sign after its y has been put back.
    cancelTweens(*_metter_sign);
    _metter_sign->setVisible(false);
    _metter_sign->setY(SIGN_START_Y);
    for (DisplayObject* mark : _metterboard->numberedChildren(MARK_PREFIX)) {
        mark->setVisible(false);
    }
}

void RivizudBonus::start() {
    // Fetched before play because goOnUnless writes the prize into it at the end, which is why
    // fillEndPopup has nothing to do.
    _popupWonText = &_library->scene(getEndPopupName()).child<TextField>("bns_coins_win");
    _fail_text->setText(std::to_string(_round.fails));
    // The fields are numbered from the top rung down.
    std::vector<int> prizes(_round.scoreValues.rbegin(), _round.scoreValues.rend());
    // The values are reversed to match the fields: 10, 20, 50 puts 50 in prize_1, 20 in prize_2
    // and 10 in prize_3. Fields beyond the last value are blanked, so they keep nothing from an
    // earlier round.
    for (TextField* field : _metterboard->numberedChildren<TextField>("prize_", 1)) {
        field->setText(prizes.empty() ? "" : std::to_string(takeFirst(prizes)));
    }
    _current_fail_group = _fail_sign->findChild<Sprite>(fmt::format("fails_{}", _round.fails));
    showIfPresent(_current_fail_group, true);

    playStartMusic();
    _stage1_targets->on(TouchEvent::TOUCH, this, &RivizudBonus::onStage1Touch);
}

void RivizudBonus::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    // The reset is put behind the caller's callback, so the played board stays as it is until the
    // popup reports back.
    BingoBonusScreen::showEndPopup(popup, shareToggle, [this, callback = std::move(callback)] {
        callIfSet(callback);
        reset();
    });
}

void RivizudBonus::onStage1Touch(const TouchEvent& event) {
    Image* image = releasedImage(event);
    if (!image || !isStage1Target(image->parent())) {
        return;
    }
    const Sprite& target = *image->parent();
    // One pick is all this stage allows, so listening stops before anything is shown.
    _stage1_targets->off(TouchEvent::TOUCH, this);
    // The text is written now but stays hidden until the clip completes and revealFails shows it
    // with the others.
    writeFails(target, _round.fails, PICKED_COLOR);
    image->setVisible(false);
    showAndPlay(target.child<MovieClip>("pick_fails")).once(Event::COMPLETE, this, [this, &target] {
        revealFails(target);
    });
    playEffect("bns_monkey_climbing_snd");
    // This wait counts from the touch and not from the end of the clip, so the numbers are in view
    // only for what the clip leaves of it.
    delay(REVEAL_SECONDS, &RivizudBonus::openStage2);
}

void RivizudBonus::revealFails(const Sprite& picked) {
    for (Sprite* target : stage1Targets(*_stage1_targets)) {
        if (target != &picked) {
            // Each target that was not picked uses up one entry of possibleFails; the picked one
            // already has the round's real number.
            writeFails(*target, takeFirst(_round.possibleFails), PASSED_COLOR);
        }
        showFully(target->child("text"), true);
    }
}

void RivizudBonus::openStage2() {
    _stage1->setVisible(false);
    _stage2->setVisible(true);
    _stage2_targets->on(TouchEvent::TOUCH, this, &RivizudBonus::onStage2Touch);
    // Ends at once if the round came without values, and else clears the block for the first pick.
    goOnUnless(false);
}

void RivizudBonus::onStage2Touch(const TouchEvent& event) {
    Image* cover = releasedImage(event);
    // A second finger may have been resting on a cover that has been opened since.
    if (_block || !cover || cover->name() != COVER || !cover->touchable()) {
        return;
    }
    // Holds off further picks until the clip's handler has reached goOnUnless, so the values are
    // counted one at a time.
    _block = true;
    cover->setVisible(false);
    cover->setTouchable(false);

    // Zero is a fail and anything else a prize. The value is removed here, so later checks of
    // _round.values see only what is still to come.
    const bool failed = takeFirst(_round.values) == 0;
    showAndPlay(cover->parent()->child<MovieClip>(failed ? "fail" : "normal"))
        .once(Event::COMPLETE, this, failed ? &RivizudBonus::onFailShown : &RivizudBonus::onPrizeShown);
    playEffect(failed ? "bns_select_fail_snd" : "bns_select_normal_snd");
}

void RivizudBonus::onPrizeShown() {
    playEffect("bns_meter_up_snd");
    // The mark takes the count from before the increment: the first prize shows the one ending in
    // 0 and leaves the count at 1.
    showIfPresent(_metterboard->findChild(fmt::format("{}{}", MARK_PREFIX, _prizeHitCount++)), true);
    _metter_sign->setVisible(true);
    // From 401 the first prize aims at 370 and, once that climb is done, the next at 339.
    tween(*_metter_sign, CLIMB_SECONDS).y(_metter_sign->y() - RUNG_HEIGHT).ease(Ease::OutElastic);

    // The top is reached when every rung has been hit and no 1 is left. With three rungs and
    // values 1, 1, 0, 1, 0, the third prize leaves only a 0, so the climb ends without playing it.
    const bool atTop = _prizeHitCount == std::ssize(_round.scoreValues) && !pellamor::contains(_round.values, 1);
    // A first prize does not end the climb by itself, even on a ladder of one rung; it then goes
    // on until the fails, values or covers run out.
    goOnUnless(_prizeHitCount > 1 && atTop);
}

void RivizudBonus::onFailShown() {
    // Counted up before use, so these clips are numbered from 1, unlike the marks of the ladder.
    const std::string name = fmt::format("fail_{}", ++_failCount);
    if (auto* sign = _current_fail_group ? _current_fail_group->findChild<MovieClip>(name) : nullptr) {
        sign->play();
    }
    goOnUnless(_failCount == _round.fails);
}

void RivizudBonus::goOnUnless(bool over) {
    const auto isClosed = [](const Sprite* target) { return target->child(COVER).touchable(); };
    _block = false;
    // Running out of values or of closed covers ends the climb too, whatever the caller found.
    if (over || _round.values.empty() || std::ranges::none_of(childrenOf<Sprite>(*_stage2_targets), isClosed)) {
        _stage2_targets->off(TouchEvent::TOUCH, this);
        // The amount is the round's prize, not a sum of the rungs that were climbed.
        _popupWonText->setText(std::to_string(_round.prize));
        endAfter(END_SECONDS);
    }
}

}  // namespace pellamor::bingo
