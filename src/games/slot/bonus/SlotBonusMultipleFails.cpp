/*
 * Runs a game of two boards from results that are already drawn. start labels the ladder and
 * listens for the one pick on the first board, which shows the number of fails and after a pause
 * opens the second. There each tap takes the next drawn value and goes to playFail, or to playHit
 * and climb, and both paths end in afterPick. _block is the lock between them: a tap sets it, and
 * afterPick either releases it or keeps it and ends the game. A reset must come before start,
 * since it hides the fail signs that start shows.
 */
#include "games/slot/bonus/SlotBonusMultipleFails.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Ranges.h"
#include "core/utils/Utils.h"
#include "games/slot/bonus/Picking.h"
#include "platform/display/Children.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr const char* MUSIC = "bns_bar_music_loop_snd";
constexpr Color MISSED_COLOR = 0x666666;
constexpr float FIRST_FRAME_SCALE = 0.45F;

constexpr double STAGE_CHANGE_SECONDS = 3;
constexpr double PARTICLE_DELAY_SECONDS = 1;
constexpr double PARTICLE_FLIGHT_SECONDS = 0.5;
constexpr double FAIL_PARTICLE_SECONDS = 0.5;
constexpr double COIN_PARTICLE_SECONDS = 1;
constexpr double FAIL_SECONDS = 1.5;
constexpr double HIT_SECONDS = 2;
constexpr double CLIMB_SECONDS = 1;
constexpr double END_SECONDS = 1;

// showAndPlay does not turn touch back on, so a playing clip is never what a finger taps.
void putAway(MovieClip& clip) {
    clip.stop();
    clip.setVisible(false);
    clip.setTouchable(false);
}

void showAndPlay(MovieClip& clip) {
    clip.setVisible(true);
    clip.restart();
}

void offerItem(const Sprite& target) {
    DisplayObject& item = target.child("item");
    item.setVisible(true);
    item.setTouchable(true);
    item.setUseHandCursor(true);
}

/// The target among these whose "item" a lone finger has just left.
Sprite* tappedTarget(const TouchEvent& event, const std::vector<Sprite*>& targets) {
    // Opened targets have their item hidden, so the test for visibility keeps them from being
    // picked twice.
    const DisplayObject* item = tappedAlone(event);
    return item && item->name() == "item" && item->visible() && contains(targets, item->parent()) ? item->parent()
                                                                                                  : nullptr;
}

}  // namespace

void SlotBonusMultipleFails::init(LibraryLoader& library) {
    PrizeBonus::init(library);
    _stage1 = &child<Sprite>("stage1");
    _stage2 = &child<Sprite>("stage2");
    _meter = &_stage2->child<Sprite>("prize-meter");
    _frame = &_meter->child("frame");
    _firstTargets = childrenOf<Sprite>(_stage1->child<Sprite>("targets"));
    // Only children with "target_" in their name count as picks; other sprites in the container
    // would otherwise get a fail count and be looked up for an "item".
    std::erase_if(_firstTargets,
                  [](const Sprite* target) { return target->name().find("target_") == std::string::npos; });
    _secondTargets = childrenOf<Sprite>(_stage2->child<Sprite>("targets"));
    // This listener stays on for good and relies on _block, while the one on the first board is
    // added by start and removed by the first pick.
    _stage2->on(TouchEvent::TOUCH, this, &SlotBonusMultipleFails::onSecondStageTouch);
    reset();
}

void SlotBonusMultipleFails::reset() {
    _block = true;
    _failCount = _prizeHitCount = 0;
    resetFirstStage();
    resetSecondStage();
}

void SlotBonusMultipleFails::resetFirstStage() {
    _stage1->setVisible(true);
    for (const Sprite* target : _firstTargets) {
        offerItem(*target);
        target->child<TextField>("text").setVisible(false);
        putAway(target->child<MovieClip>("movie_clip"));
    }
}

void SlotBonusMultipleFails::resetSecondStage() {
    _stage2->setVisible(false);
    // Without a bonus in the data rungs() is 0, and the frame is left alone. Otherwise it waits at
    // the foot with scale 0, so that the first hit makes it grow into view.
    if (const DisplayObject* foot = rungs() > 0 ? rung(0) : nullptr) {
        _frame->setY(foot->bounds().center().y);
        _frame->setScale(0);
    }
    _stage2->child<MovieClip>("char.char-normal").setVisible(true);
    for (const Sprite* target : _secondTargets) {
        offerItem(*target);
        putAway(target->child<MovieClip>("normal"));
        putAway(target->child<MovieClip>("fail"));
    }
    for (Sprite* group : childrenOf<Sprite>(_stage2->child<Sprite>("sign-fails-container"))) {
        runAnimations(group, false);
        group->setVisible(false);
    }
}

DisplayObject* SlotBonusMultipleFails::rung(int hits) const {
    // The scene numbers the ladder from the top. With five rungs, 0 hits give "prize_6", the foot,
    // 1 hit gives "prize_5" and 5 hits give "prize_1".
    return _meter->findChild("prize_" + std::to_string(rungs() + 1 - hits));
}

Sprite* SlotBonusMultipleFails::failGroup() const {
    return _stage2->findChild<Sprite>("sign-fails-container.fails_" + std::to_string(bonus().fails));
}

void SlotBonusMultipleFails::start() {
    LocalizationProvider::setDynamicTextField(_stage2->child<TextField>("watch_out_for"), {bonus().fails});
    for (int hits = 1; hits <= rungs(); ++hits) {
        // The cast also skips a rung that is null or is no text field.
        if (auto* label = dynamic_cast<TextField*>(rung(hits))) {
            label->setText(formatCoins(toCoins(bonus().scoreValues[hits - 1])));
        }
    }
    showIfPresent(failGroup(), true);
    playMusic(MUSIC);
    _stage1->on(TouchEvent::TOUCH, this, &SlotBonusMultipleFails::onFirstStageTouch);
    // With nothing to tap the game could never move on, so it ends by itself.
    if (_firstTargets.empty()) {
        endAfter(END_SECONDS);
    }
}

void SlotBonusMultipleFails::onFirstStageTouch(const TouchEvent& event) {
    const Sprite* picked = tappedTarget(event, _firstTargets);
    if (!picked) {
        return;
    }
    _stage1->off(TouchEvent::TOUCH, this);
    playEffect("bns_select_pot_snd");
    playEffect("bns_pot_to_number_snd");
    picked->child("item").setVisible(false);
    auto& opening = picked->child<MovieClip>("movie_clip");
    showAndPlay(opening);
    opening.once(Event::COMPLETE, this, [&opening] { opening.setVisible(false); });
    showFailCounts(*picked);

    delay(STAGE_CHANGE_SECONDS, [this] {
        _stage1->setVisible(false);
        _stage2->setVisible(true);
        // Nothing has been picked on this board yet, so this normally just releases _block; with
        // no values or no targets it ends the game instead.
        afterPick(false);
    });
}

void SlotBonusMultipleFails::showFailCounts(const Sprite& picked) {
    // The picked target shows the real number of fails, whichever it is, and the others use up
    // possibleFails in order. With 2 fails, possible ones 1 and 4 and the second of three targets
    // picked, they read 1, 2, 4. Targets left over when the list runs out stay without a number.
    auto other = bonus().possibleFails.begin();
    for (const Sprite* target : _firstTargets) {
        const bool isPicked = target == &picked;
        if (isPicked || other != bonus().possibleFails.end()) {
            auto& text = target->child<TextField>("text");
            text.setText(std::to_string(isPicked ? bonus().fails : *other++));
            text.setColor(isPicked ? WHITE : MISSED_COLOR);
            text.setAlpha(1);
            text.setVisible(true);
        }
    }
}

void SlotBonusMultipleFails::onSecondStageTouch(const TouchEvent& event) {
    if (const Sprite* target = _block ? nullptr : tappedTarget(event, _secondTargets)) {
        _block = true;
        target->child("item").setVisible(false);
        playEffect("bns_select_clover_snd");
        // The sum of both counts is the number of finished picks: after one fail and two hits, the
        // fourth tap reads values[3]. afterPick keeps the index in range by holding _block once
        // the values are used up.
        bonus().values[_failCount + _prizeHitCount] == 0 ? playFail(*target) : playHit(*target);
    }
}

void SlotBonusMultipleFails::playFail(const Sprite& target) {
    showAndPlay(target.child<MovieClip>("fail"));
    delay(PARTICLE_DELAY_SECONDS, [this, &target] {
        playEffect("bns_particles_to_horseshoe_snd");
        sendParticles("bonus_fail_particle", FAIL_PARTICLE_SECONDS, target, &_stage2->child("holder_fails"));
    });
    // The particles leave at 1 s and fly for 0.5 s, so the lamp lights as they arrive. The count
    // rises first because the lamps are numbered from 1.
    delay(FAIL_SECONDS, [this] {
        const std::string lampName = "fail_" + std::to_string(++_failCount);
        if (auto* lamp = failGroup() ? failGroup()->findChild<MovieClip>(lampName) : nullptr) {
            lamp->play();
        }
        afterPick(_failCount == bonus().fails);
    });
}

void SlotBonusMultipleFails::playHit(const Sprite& target) {
    showAndPlay(target.child<MovieClip>("normal"));
    delay(PARTICLE_DELAY_SECONDS, [this, &target] {
        playEffect("bns_particles_to_prize_snd");
        // climb raises the count only at 2 s, so at this moment the rung being won is still one
        // above it.
        sendParticles("bonus_coin_particle", COIN_PARTICLE_SECONDS, target, rung(_prizeHitCount + 1));
    });
    delay(HIT_SECONDS, &SlotBonusMultipleFails::climb);
}

void SlotBonusMultipleFails::climb() {
    showAndPlay(_stage2->child<MovieClip>("char.char-normal"));
    playEffect("bns_prize_up_snd");
    // Uses the count before this hit. With five rungs the first hit gives 0 and the scale 0.45,
    // the second 0.2 and 0.56, the fifth 0.8 and 0.89. The maximum with 1 avoids a division by
    // zero when there are no rungs.
    const float height = static_cast<float>(_prizeHitCount++) / static_cast<float>(std::max(rungs(), 1));
    if (const DisplayObject* reached = rung(_prizeHitCount)) {
        tween(*_frame, CLIMB_SECONDS)
            .y(reached->bounds().center().y)
            .scale(FIRST_FRAME_SCALE + height * (1 - FIRST_FRAME_SCALE))
            .ease(Ease::OutElastic);
    }
    afterPick(_prizeHitCount >= rungs());
}

void SlotBonusMultipleFails::sendParticles(const std::string& particles, double seconds, const Sprite& target,
                                           const DisplayObject* to) {
    if (to) {
        auto& system = _stage2->child<ParticleSystem>(particles);
        flyEmitter(system, globalPosition(target), globalCenter(*to), PARTICLE_FLIGHT_SECONDS, Ease::Linear);
        system.start(seconds);
    }
}

void SlotBonusMultipleFails::afterPick(bool endsGame) {
    // Each pick uses up one value and one target, so the shorter list sets the limit: 8 values on
    // 12 targets allow 8 picks. When the game ends, _block stays set and further taps do nothing
    // until the next round.
    _block =
        endsGame || _failCount + _prizeHitCount >= std::min(std::ssize(bonus().values), std::ssize(_secondTargets));
    if (_block) {
        endAfter(END_SECONDS);
    }
}

void SlotBonusMultipleFails::showIntroPopup(Sprite& popup, Callback callback) {
    playEffect("pop_intro_snd");
    runIntroPopup(popup, [this, callback = std::move(callback)] {
        reset();
        callIfSet(callback);
    });
}

void SlotBonusMultipleFails::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    stopMusic(MUSIC);
    playEffect("popup_credits_won_snd");
    // Shows the drawn prize, not a sum of the rungs that were reached.
    presentPrize(popup, formatCoins(prize()), shareToggle, std::move(callback));
}

}  // namespace pellamor::slot
