/*
 * Gives bonus scenes their shared popup sequence: a popup drops in from above, waits for its
 * button, and falls out at the bottom before the caller's callback runs. The intro and end popups
 * both use movePopupIn() and movePopupOut(), which share one tween, so a screen moves one popup at
 * a time. The end popup may put a sharing step between the press and the exit.
 */
#include "frame/game/BonusScreen.h"

#include "scenes/display/Button.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor {
namespace {

constexpr std::string_view POPUP_BUTTON = "button";
constexpr std::string_view SHARE_TOGGLE = "share_button";

}  // namespace

void BonusScreen::init(LibraryLoader& library) {
    _library = &library;
    _bgAnimations = findChild<Sprite>("BGAnimations");
}

void BonusScreen::setPopupsName(std::string intro, std::string end) {
    _introPopupName = std::move(intro);
    _endPopupName = std::move(end);
}

void BonusScreen::playBGAnimations() {
    runAnimations(_bgAnimations, true);
}

void BonusScreen::stopBGAnimations() {
    runAnimations(_bgAnimations, false);
}

void BonusScreen::runIntroPopup(Sprite& popup, Callback onGone) {
    // The popup is held by reference until it has left, so it must live that long.
    movePopupIn(popup, POPUP_MOVE_SECONDS, [this, &popup, onGone = std::move(onGone)] { movePopupOut(popup, onGone); });
}

void BonusScreen::runEndPopup(Sprite& popup, std::int64_t coins, ShareReason reason, Callback onGone,
                              double dropSeconds) {
    // The exit is packed into one callback because it either runs at once or is handed to the
    // sharing step, which then decides when the popup leaves.
    Callback leave = guard([this, &popup, onGone = std::move(onGone)] { movePopupOut(popup, onGone); });
    movePopupIn(popup, dropSeconds, [this, &popup, coins, reason, leave = std::move(leave)] {
        // Disabled first, so the button does not look pressable while the sharing step is under
        // way.
        setButtonEnabled(popup.child(POPUP_BUTTON), false);
        const auto* toggle = popup.findChild<Button>(SHARE_TOGGLE);
        // A toggle that the popup hides is no offer.
        if (toggle && toggle->visible() && toggle->toggled() && _shareCoinsCallback) {
            _shareCoinsCallback(coins, reason, leave, reason == ShareReason::Bonus ? name() : "");
        } else {
            leave();
        }
    });
}

void BonusScreen::limitShareToggle(Sprite& popup, bool shareToggle) {
    auto* toggle = popup.findChild<Button>(SHARE_TOGGLE);
    // Only ever switches off: a toggle that is already off stays off, even when sharing is
    // allowed.
    if (toggle && toggle->toggled()) {
        toggle->setToggled(shareToggle);
    }
}

void BonusScreen::movePopupIn(Sprite& popup, double seconds, Callback onPressed) {
    const Size size{popup.width(), popup.height()};
    // The last exit faded the popup to 0, and the same popup may be shown again.
    popup.setAlpha(1);
    popup.setPosition({(_screenSize.width - size.width) / 2, -size.height});
    _popupMove = tween(popup, seconds).y((_screenSize.height - size.height) / 2).ease(Ease::OutBounce);

    DisplayObject& button = popup.child(POPUP_BUTTON);
    setButtonEnabled(button, true);
    // A popup shown again without having been pressed would still hold its old listener, and one
    // press would then run both.
    button.off(Event::TRIGGERED, this);
    button.once(Event::TRIGGERED, this, std::move(onPressed));
}

void BonusScreen::movePopupOut(Sprite& popup, Callback onGone) {
    // The button works while the popup is still bouncing in; without this, two tweens would pull
    // at its height.
    _popupMove.cancel();
    // It also fades, since a tall window shows more than the screen size.
    _popupMove =
        tween(popup, POPUP_MOVE_SECONDS).y(_screenSize.height).alpha(0).ease(Ease::InBack).then(std::move(onGone));
}

}  // namespace pellamor
