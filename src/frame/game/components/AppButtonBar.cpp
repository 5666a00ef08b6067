/*
 * Drives the strip's buttons and passes presses to whichever game's callbacks are installed. init
 * binds the scene's children and must run before the status and value setters, which use them
 * unchecked. The game reports its state through setIdleStatus, setInGameStatus and setDisabled,
 * and with auto-play on, an idle report can schedule the next play. Two flags steer this: one for
 * auto-play itself, and one that keeps an idle report from scheduling a second play while the
 * first is pending.
 */
#include "frame/game/components/AppButtonBar.h"

#include "frame/game/components/Selector.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/TamselButton.h"

namespace pellamor {
namespace {

constexpr double LONG_PRESS_SECONDS = 1;
constexpr double AUTO_PLAY_PAUSE_SECONDS = 1;

}  // namespace

void AppButtonBar::init() {
    _base = &child("base");
    _icon = &child<Image>("icon");
    _winsLabel = &child<IncrementalLabel>("wins_label");
    _totalBetLabel = &child<TextField>("total_bet_label");
    _rulesButton = &child<TamselButton>("rules_button");
    _maxBetButton = &child<TamselButton>("max_bet_button");
    _playButton = &child<TamselButton>("play_button");
    _cancelAutoButton = &child<TamselButton>("cancel_autoplay_button");
    _betSelector = &addSelector("bet", "bets_float_menu", &ButtonBarCallbacks::bet);

    _rulesButton->on(Event::TRIGGERED, this, [this] { callIfSet(_callbacks.help); });
    _maxBetButton->on(Event::TRIGGERED, this, [this] { callIfSet(_callbacks.maxBet); });
    _playButton->on(Event::TRIGGERED, this, &AppButtonBar::onPlayTriggered);
    _playButton->on(TouchEvent::TOUCH, this, &AppButtonBar::onPlayTouch);
    _cancelAutoButton->on(Event::TRIGGERED, this, &AppButtonBar::cancelAutoPlay);
    showPlayOrCancel();
}

void AppButtonBar::release() {
    // With the callbacks gone first, nothing below can reach the old game. cancelMotion is needed
    // besides cancelAutoPlay, which leaves a play already scheduled to run.
    _callbacks = {};
    cancelMotion();
    cancelAutoPlay();
    closeMenus();
    _betSelector->turnTo(0);
    _isPlayScheduled = false;
    _canPlay = false;
}

void AppButtonBar::setBets(std::vector<int> betLevels) {
    _betSelector->setValues(std::move(betLevels));
}

void AppButtonBar::setBet(int bet, std::int64_t total) {
    _betSelector->showValue(bet);
    _totalBetLabel->setText(std::to_string(total));
}

void AppButtonBar::setWins(std::int64_t value) {
    _winsLabel->setValue(static_cast<double>(value));
}

void AppButtonBar::resetWins() {
    _winsLabel->reset(0);
}

void AppButtonBar::setIcon(const Texture& texture) {
    const float iconHeight = _icon->height();
    _icon->setTexture(texture);
    _icon->readjustSize();
    // readjustSize takes the texture's own size, then the old height is restored and its scale
    // copied across: a 200 by 100 texture in an icon 40 high gets a scale of 0.4 and shows 80 by
    // 40.
    _icon->setHeight(iconHeight);
    _icon->setScaleX(_icon->scaleY());
}

void AppButtonBar::setIdleStatus(bool canPlay) {
    _canPlay = canPlay;
    // Returning here leaves the controls as the last report set them. When canPlay is false,
    // auto-play stays on and resumes at the next idle report with canPlay true.
    if (canPlay && _isAutoPlay && !_isPlayScheduled) {
        schedulePlay();
        return;
    }
    setSettingsEnabled(true);
    _playButton->setEnabled(canPlay);
}

void AppButtonBar::setInGameStatus() {
    // The round has begun; if the flag stayed set, the next idle report would not schedule a play
    // and auto-play would stall.
    _isPlayScheduled = false;
    setSettingsEnabled(false);
    _playButton->setEnabled(true);
}

void AppButtonBar::setDisabled() {
    _isPlayScheduled = false;
    setSettingsEnabled(false);
    _playButton->setEnabled(false);
}

void AppButtonBar::cancelAutoPlay() {
    _isAutoPlay = false;
    _longPress.cancel();
    showPlayOrCancel();
}

float AppButtonBar::height() const {
    return _base ? _base->height() * scaleY() : Sprite::height();
}

void AppButtonBar::onDispose() {
    // Selectors are not display objects, so they are disposed here rather than with the sprite's
    // children.
    for (const auto& selector : _selectors) {
        selector->dispose();
    }
    Sprite::onDispose();
}

Selector& AppButtonBar::addSelector(const std::string& name, const std::string& menuName) {
    Selector& selector = *_selectors.emplace_back(make<Selector>(*this, name, menuName));
    selector.setOpenCallback(guard(&AppButtonBar::closeMenus));
    return selector;
}

Selector& AppButtonBar::addSelector(const std::string& name, const std::string& menuName,
                                    ButtonBarCallbacks::Choice ButtonBarCallbacks::*callback) {
    Selector& selector = addSelector(name, menuName);
    selector.setPressCallback(guard([this, &selector, callback](const BaseButton& button) {
        if (const auto value = selector.valueOf(button)) {
            // The callback is looked up at press time, so one installed after init is still found.
            callIfSet(_callbacks.*callback, *value);
        }
        selector.close();
    }));
    return selector;
}

void AppButtonBar::setPlayOffered(bool offered) {
    _isPlayOffered = offered;
    showPlayOrCancel();
}

void AppButtonBar::onPlayTriggered() {
    // The release of a long press finds the button hidden.
    if (_playButton->visible()) {
        callIfSet(_callbacks.play);
    }
    closeMenus();
}

void AppButtonBar::onPlayTouch(const TouchEvent& event) {
    if (event.phase() == TouchPhase::Began) {
        // The pending check keeps a second touch from starting another timer while one is running.
        if (!_isAutoPlay && !_longPress.isPending() && _playButton->isEnabled()) {
            _longPress = delay(LONG_PRESS_SECONDS, &AppButtonBar::startAutoPlay);
        }
    } else if (event.phase() == TouchPhase::Ended || event.phase() == TouchPhase::Cancelled) {
        _longPress.cancel();
    }
}

void AppButtonBar::startAutoPlay() {
    _isAutoPlay = true;
    showPlayOrCancel();
    if (_canPlay) {
        // setInGameStatus clears the scheduled flag, so it has to come before schedulePlay sets
        // it.
        setInGameStatus();
        schedulePlay();
    }
}

void AppButtonBar::schedulePlay() {
    _isPlayScheduled = true;
    delay(AUTO_PLAY_PAUSE_SECONDS, [this] { callIfSet(_callbacks.play); });
}

void AppButtonBar::setSettingsEnabled(bool enabled) {
    _rulesButton->setEnabled(enabled);
    _maxBetButton->setEnabled(enabled);
    for (const auto& selector : _selectors) {
        selector->setEnabled(enabled);
    }
}

void AppButtonBar::showPlayOrCancel() {
    _playButton->setVisible(_isPlayOffered && !_isAutoPlay);
    _cancelAutoButton->setVisible(_isPlayOffered && _isAutoPlay);
}

void AppButtonBar::closeMenus() {
    for (const auto& selector : _selectors) {
        selector->close();
    }
}

}  // namespace pellamor
