/*
 * Wires the buttons of the map scene to callbacks and shows a short-lived tip when the pointer is
 * over a game icon that the map reports. Taps on the close button and the four controls run
 * whatever callback is set at that moment. A hover report either hides the tip or fills, places
 * and shows it, and a tween then fades it out.
 */
#include "frame/map/MapScreen.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr double TIP_SECONDS = 2;
constexpr double TIP_FADE_SECONDS = 0.3;

}  // namespace

MapScreen::MapScreen(Sprite& scene)
    : _scene(refTo(scene)), _map(&scene.child<GameMap>("game_map")), _tip(&scene.child<Sprite>("locked_tip")) {
    _map->setHoveringGameIconCallback(guard(&MapScreen::showTip));

    DisplayObject& instructions = scene.child("instructions");
    _map->on(GameMap::SHOW_INSTRUCTIONS, this, [&instructions] { instructions.setVisible(true); });
    instructions.on(Event::TRIGGERED, this, [&instructions] { instructions.setVisible(false); });

    scene.child("close_button").on(Event::TRIGGERED, this, [this] { callIfSet(_closeCallback); });
    bindControl("powerups_button", _controls.powerUps);
    bindControl("leaderboard_button", _controls.leaderboard);
    bindControl("account_button", _controls.account);
    bindControl("invite_button", _controls.invite);
}

// Captures the member by reference, not its value, so `setControls` may run after the constructor
// has bound the buttons. The action passed in must live as long as the binding.
void MapScreen::bindControl(std::string_view name, const Callback& action) {
    _scene->child(name).on(Event::TRIGGERED, this, [&action] { callIfSet(action); });
}

void MapScreen::showTip(const std::optional<GameMap::Hover>& hover) {
    // Without this, the fade left over from an earlier hover would go on and hide the new tip.
    cancelTweens(*_tip);
    _tip->setVisible(hover.has_value());
    if (!hover) {
        return;
    }
    LocalizationProvider::setText(_tip->child<TextField>("text"), "available_from_level", {hover->game.requiredLevel});

    // The button may be half out of view.
    const Rect view = _map->bounds();
    const Point half = Point{_tip->width(), _tip->height()} * 0.5F;
    const Point center = _scene->globalToLocal(hover->center);
    // Keeps the whole tip inside the map. With a view from 0 to 800 and a tip 200 wide, a button
    // centred at 790 puts the tip at 700. `std::clamp` needs a view at least as large as the tip.
    _tip->setPosition({std::clamp(center.x, view.x + half.x, view.right() - half.x),
                       std::clamp(center.y, view.y + half.y, view.bottom() - half.y)});
    _tip->setAlpha(1);
    tween(*_tip, TIP_FADE_SECONDS).delay(TIP_SECONDS).alpha(0).then([this] { _tip->setVisible(false); });
}

}  // namespace pellamor
