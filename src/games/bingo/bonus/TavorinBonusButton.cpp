/*
 * Moves a target between waiting with a blinking clip, opened with its prize, and bare. reset sets
 * every part for waiting or bare, while playAnim and disable lead out of waiting. init must run
 * before any of them, and _isPlayIdle tells the owning screen whether a pick still counts.
 */
#include "games/bingo/bonus/TavorinBonusButton.h"

#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::bingo {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double BURST_SECONDS = 0.5;

}  // namespace

void TavorinBonusButton::init() {
    _prizeText = &child<TextField>("text");
    _clickAnim = &child<MovieClip>("animclip");
    _button = &child<BaseButton>("button");
    _ps = &child<ParticleSystem>("particle");
    _clickAnim->setLoop(false);
    _clickAnim->setTouchable(false);
    _clickAnim->on(Event::COMPLETE, this, &TavorinBonusButton::showPrize);
    stopIdle();
}

void TavorinBonusButton::playIdle() {
    reset(true);
    onTweenComplete();
}

void TavorinBonusButton::playAnim() {
    _isPlayIdle = false;
    _button->setVisible(false);
    _ps->start(BURST_SECONDS);
    // The blink has to stop before alpha is set, or it would go on fading the opening clip.
    _idleTween.cancel();
    _clickAnim->setAlpha(1);
    _clickAnim->restart();
}

void TavorinBonusButton::stopIdle() {
    reset(false);
}

void TavorinBonusButton::disable() {
    // Only a waiting target is changed, so opened ones keep their look and a second call does
    // nothing.
    if (std::exchange(_isPlayIdle, false)) {
        _button->setEnabled(false);
        _idleTween.cancel();
        _idleTween = tween(*_clickAnim, FADE_SECONDS).alpha(0);
    }
}

void TavorinBonusButton::setPrize(std::string prize) {
    _prizeText->setText(std::move(prize));
}

void TavorinBonusButton::reset(bool waiting) {
    _isPlayIdle = waiting;
    _prizeText->setText("");
    _prizeText->setVisible(false);
    _button->setVisible(waiting);
    _button->setAlpha(1);
    _button->setEnabled(waiting);
    _idleTween.cancel();
    _clickAnim->setVisible(waiting);
    _clickAnim->setAlpha(1);
    _clickAnim->stop();
}

void TavorinBonusButton::onTweenComplete() {
    // Each leg goes to the opposite alpha, 1 to 0 and then 0 to 1, and starts the next, until
    // _idleTween is cancelled.
    _idleTween = tween(*_clickAnim, FADE_SECONDS).alpha(1 - _clickAnim->alpha()).then([this] { onTweenComplete(); });
}

void TavorinBonusButton::showPrize() {
    _prizeText->setVisible(true);
    _prizeText->setAlpha(1);
}

}  // namespace pellamor::bingo
