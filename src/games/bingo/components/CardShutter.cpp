/*
 * Runs a two-way switch as a state machine, driven by requests and by the completion events of two
 * clips. A request records the wanted side, and moveAsWanted() starts a move if the card rests on
 * the other one. The completion handlers settle the state, report the end of the move and compare
 * again, so a request made during a move is carried out then.
 */
#include "games/bingo/components/CardShutter.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/Button.h"

namespace pellamor::bingo {
namespace {

void playInPlaceOf(MovieClip& clip, MovieClip& other) {
    other.stop();
    other.setVisible(false);
    clip.setVisible(true);
    clip.restart();
}

void restOnLastFrame(MovieClip& clip) {
    clip.pause();
    clip.setCurrentFrame(clip.numFrames() - 1);
}

}  // namespace

CardShutter::CardShutter(const Sprite& card, std::function<void(bool)> showNumbers, Callback onMoved)
    : _opening(card.child<MovieClip>("base_backward")), _closing(card.child<MovieClip>("base_forward")),
      _onButton(card.child<Button>("turn-on-card")), _offButton(card.child<Button>("turn-off-card")),
      _showNumbers(std::move(showNumbers)), _onMoved(std::move(onMoved)) {
    _opening.stop();
    _opening.setVisible(false);
    // The card starts open with this clip left on show and paused; the first close() restarts it.
    _closing.pause();
    _opening.on(Event::COMPLETE, this, &CardShutter::onOpened);
    _closing.on(Event::COMPLETE, this, &CardShutter::onClosed);
}

void CardShutter::open() {
    _wantsOpen = true;
    if (_state != State::Closed) {
        // From Closed the button is left alone here, and onOpened() enables it when the move ends.
        _onButton.setEnabled(true);
    }
    moveAsWanted();
}

void CardShutter::close() {
    _wantsOpen = false;
    moveAsWanted();
}

void CardShutter::setButtonsEnabled(bool enabled) {
    _onButton.setEnabled(enabled);
    _offButton.setEnabled(enabled);
}

void CardShutter::moveAsWanted() {
    if (_state == State::Open && !_wantsOpen) {
        _state = State::Closing;
        _showNumbers(false);
        playEffect("close_card_snd");
        _onButton.setEnabled(false);
        playInPlaceOf(_closing, _opening);
    } else if (_state == State::Closed && _wantsOpen) {
        _state = State::Opening;
        playEffect("open_card_snd");
        playInPlaceOf(_opening, _closing);
    } else {
        // Already there or still moving, so the buttons keep showing the side of the last move.
        return;
    }
    _onButton.setVisible(_wantsOpen);
    _offButton.setVisible(!_wantsOpen);
}

void CardShutter::onClosed() {
    _state = State::Closed;
    restOnLastFrame(_closing);
    _offButton.setEnabled(true);
    // Runs once the state is settled, so the callback sees isAnimating() as false, and before the
    // next line, which may start the reverse move at once.
    _onMoved();
    moveAsWanted();
}

void CardShutter::onOpened() {
    _state = State::Open;
    restOnLastFrame(_opening);
    _onButton.setEnabled(true);
    _showNumbers(true);
    _onMoved();
    moveAsWanted();
}

}  // namespace pellamor::bingo
