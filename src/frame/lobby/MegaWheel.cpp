/*
 * Takes the player from a closed wheel to a prize ready for collection. open stores the prize and
 * loads the pool, the spin button sends the wheel to that prize, and onWheelComplete then reveals
 * the amount and the collect button. The outcome is therefore fixed before the spin.
 */
#include "frame/lobby/MegaWheel.h"

#include "core/utils/Utils.h"
#include "frame/lobby/PrizeWheel.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/TamselButton.h"
#include "services/user/Bonuses.h"

namespace pellamor {
namespace {

constexpr double FADE_SECONDS = 0.5;

}  // namespace

MegaWheel::MegaWheel(Sprite& panel)
    : _panel(panel), _wheel(make<PrizeWheel>(panel.child<Sprite>("wheel"))), _light(panel.child("wheel-mask-light")),
      _spinButton(panel.child<TamselButton>("spin_button")), _collectedInfo(panel.child<Sprite>("collected_info")),
      _collectButton(_collectedInfo.child<TamselButton>("collect_button")),
      _shareButton(_collectedInfo.child<Button>("sharebutton")) {
    _spinButton.on(Event::TRIGGERED, this, &MegaWheel::startSpinningSpecialWheel);
    close();
}

// Does not hide the collected panel, so close must come between two openings. The panel needs a
// parent, in which it is added again to come out on top.
void MegaWheel::open(const HourlyBonusInfo& bonus) {
    _prize = bonus.prize;
    _wheel->setPool(bonus.pool);
    _light.setVisible(false);
    _spinButton.setEnabled(true);
    _panel.parent()->addChild(_panel);
    fadeIn(_panel);
}

void MegaWheel::close() {
    _panel.setVisible(false);
    _collectedInfo.setVisible(false);
}

bool MegaWheel::wantsShare() const {
    return _shareButton.toggled();
}

void MegaWheel::onDispose() {
    _wheel->dispose();
    Owner::onDispose();
}

void MegaWheel::startSpinningSpecialWheel() {
    // One spin for each opening: the button stays disabled until open enables it again.
    _spinButton.setEnabled(false);
    _wheel->spinTo(_prize, guard(&MegaWheel::onWheelComplete));
}

void MegaWheel::onWheelComplete() {
    _light.setVisible(true);
    _collectedInfo.child<TextField>("totalbonus_text").setText(formatCoins(_prize));
    _collectButton.setEnabled(true);
    fadeIn(_collectedInfo);
}

void MegaWheel::fadeIn(DisplayObject& object) {
    object.setVisible(true);
    object.setAlpha(0);
    tween(object, FADE_SECONDS).alpha(1);
}

}  // namespace pellamor
