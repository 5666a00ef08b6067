/*
 * Turns touches on a scene's sprite into taps, holds and hovers, and keeps the padlock, tag and
 * download parts in line with the game's state. The inner button reports taps, while the touches
 * on the whole sprite run the hold timer. A completed hold disables the inner button, and
 * `resetHold()` later gives it back the state that the flags call for.
 */
#include "scenes/display/GameButton.h"

#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "scenes/display/Button.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor {

namespace {

constexpr double HOLD_SECONDS = 2;
constexpr float DRAG_TOLERANCE = 10;

// A position exactly on the edge of the widened area has not strayed yet.
bool hasStrayed(Point position, const Rect& bounds) {
    const Rect allowed = bounds.inflated(DRAG_TOLERANCE);
    return position.x < allowed.x || position.y < allowed.y || position.x > allowed.right() ||
           position.y > allowed.bottom();
}

}  // namespace

// The parts fetched with `child()` are used without a check from here on. Those from `findChild()`
// may be null and need a test before each use.
GameButton::GameButton(Sprite& sprite)
    : _sprite(refTo(sprite)), _button(&sprite.child<Button>("button")), _padlock(&sprite.child("locker")),
      _comingSoonTag(&sprite.child("coming_soon")), _downloadMarker(sprite.findChild("download_icon")),
      _barBackground(sprite.findChild("progress_bar_background")), _bar(sprite.findChild<Image>("progress_bar_color")) {
    _padlock->setTouchable(false);
    _comingSoonTag->setVisible(false);
    sprite.on(TouchEvent::TOUCH, this, &GameButton::onSpriteTouch);
    _button->on(Event::TRIGGERED, this, &GameButton::onButtonTriggered);
    _button->on(TouchEvent::TOUCH, this, &GameButton::onButtonTouch);
}

// The padlock and the tag are never shown together: a game that is coming soon gets the tag even
// when it is disabled.
void GameButton::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!_keepIcon) {
        _button->setEnabled(enabled);
    }
    _padlock->setVisible(!enabled && !_comingSoon);
    _comingSoonTag->setVisible(_comingSoon);
}

void GameButton::setDownloaded(bool downloaded) {
    _downloaded = downloaded;
    if (_downloadMarker) {
        _downloadMarker->setVisible(!downloaded);
        _downloadMarker->setTouchable(false);
    }
}

void GameButton::setDownloadProgress(double progress) {
    // Progress runs from 0 to 1 and both ends are compared exactly. At 0 the marker shows along
    // with a bar of no width; at 1 the marker and the bar are both hidden.
    showIfPresent(_downloadMarker, progress == 0);
    showIfPresent(_barBackground, progress != 1);
    showIfPresent(_bar, progress != 1);
    if (_bar) {
        // The picture is cut, not squeezed.
        const auto fraction = static_cast<float>(progress);
        // At 0.25 a texture 200 wide gives a bar 50 wide whose right corners sample at 0.25, so
        // the picture keeps its proportions.
        _bar->setWidth(_bar->texture().width() * fraction);
        _bar->setTexCoords(Corner::TopRight, {fraction, 0});
        _bar->setTexCoords(Corner::BottomRight, {fraction, 1});
    }
}

void GameButton::onDispose() {
    // The sprite can be disposed before we are, and the button belongs to it.
    if (!_sprite->isDisposed()) {
        _button->off(Event::TRIGGERED);
    }
    IGameButton::onDispose();
}

void GameButton::onButtonTriggered() {
    // Copied first, so that whatever a listener does to the button cannot change the event sent
    // afterwards.
    const std::string action = _button->action();
    dispatch(TRIGGERED, Trigger{});
    if (!action.empty()) {
        bubble(action);
    }
}

void GameButton::onButtonTouch(const TouchEvent& event) {
    if (event.phase() == TouchPhase::Began && !_comingSoon) {
        dispatch(HOVER);
    }
}

void GameButton::onSpriteTouch(const TouchEvent& event) {
    const TouchPhase phase = event.phase();
    const bool isOver =
        phase == TouchPhase::Ended || phase == TouchPhase::Cancelled ||
        (phase == TouchPhase::Moved && _pressed && hasStrayed(event.touch().position, _button->globalBounds()));
    // Straying ends the hold for good: `_pressed` is cleared, and only a new `Began` starts the
    // timer again. A further `Began` during a hold does not restart it.
    if (!_enabled || _animating || isOver) {
        resetHold();
    } else if (phase == TouchPhase::Began && !_pressed) {
        _pressed = true;
        _holdTimer = delay(HOLD_SECONDS, &GameButton::onHeld);
    }
}

void GameButton::onHeld() {
    dispatch(PRESSED);
    // Until the release, which must not count as a tap.
    _button->setEnabled(false);
}

void GameButton::resetHold() {
    _pressed = false;
    _holdTimer.cancel();
    // `_keepIcon` outweighs both other flags.
    _button->setEnabled(_keepIcon || (_enabled && !_animating));
}

}  // namespace pellamor
