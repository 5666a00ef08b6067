/*
 * Slides the menu in and out of its holder and scales it to the room it is given. A menu that is
 * visible but not touchable is closing, and both toggle and close then let it finish.
 */
#include "frame/lobby/FloatMenu.h"

#include "frame/game/components/VerticalMenu.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr float FULL_SCALE = 1.5F;

// Lower ranks come first, and states that share a rank count as equal in the sort.
int rankOf(const std::string& state) {
    if (state == "common") {
        return 0;
    }
    return state == "ingame" ? 1 : 2;
}

}  // namespace

FloatMenu::FloatMenu(Sprite& holder) : _holder(holder), _menu(holder.child<VerticalMenu>("float_menu")) {
    _menu.setVisible(false);
    _menu.setSortMethod(
        [](const std::string& first, const std::string& second) { return rankOf(first) < rankOf(second); });
}

void FloatMenu::setState(const std::string& state, bool holds) {
    // A state that is already as asked is neither added twice nor removed twice.
    if (holds == (std::ranges::count(_menu.currentStates(), state) > 0)) {
        return;
    }
    if (holds) {
        _menu.addState(state);
    } else {
        _menu.removeState(state);
    }
    fit();
}

void FloatMenu::setRoom(float height) {
    _room = height;
    fit();
}

void FloatMenu::toggle() {
    if (_menu.visible()) {
        close();
        return;
    }
    _menu.setVisible(true);
    _menu.setTouchable(true);
    _menu.setY(-_menu.height());
    _slide = tween(_menu, SLIDE_SECONDS).y(0).ease(Ease::OutBack);
}

void FloatMenu::close() {
    if (!_menu.visible() || !_menu.touchable()) {
        return;
    }
    // Or the player could still leave, from a menu that is closing because a round has begun.
    _menu.setTouchable(false);
    // An opening slide may still be running and would pull the menu back towards 0.
    _slide.cancel();
    _slide =
        tween(_menu, SLIDE_SECONDS).y(-_menu.height()).ease(Ease::InBack).then([this] { _menu.setVisible(false); });
}

void FloatMenu::fit() {
    _menu.dirty();
    // In a room of 600, a menu 500 high gets scale 1.2; one 300 high would get 2 and is held at
    // 1.5.
    _menu.setScale(std::min(FULL_SCALE, _room / _menu.localBounds().height));
    if (std::optional<Rect> clip = _holder.clipRect()) {
        // Taken after the scaling, as the clip has to follow the width that the menu now has.
        clip->width = _menu.width();
        _holder.setClipRect(clip);
    }
}

}  // namespace pellamor
