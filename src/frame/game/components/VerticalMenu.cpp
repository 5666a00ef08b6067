/*
 * Stacks the buttons of the current states in a column and sizes the background to fit. init
 * collects the children of the buttons sprite by name into a map that keeps hold of them, so a
 * button can leave the stage and return later. Changes to the current states end in dirty, which
 * takes the unwanted buttons off, places the rest from the top and stretches the background.
 * setStates and setGap only store, and show their effect at the next layout.
 */
#include "frame/game/components/VerticalMenu.h"

#include "platform/AssetError.h"
#include "scenes/loaders/ItemKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellamor {
namespace {

constexpr const char* DEFAULT_STATE = "main";

}  // namespace

Ref<VerticalMenu> VerticalMenu::fromItem(const SceneItem& item) {
    auto menu = makeContainer<VerticalMenu>(item);
    menu->setGap(item.integer("gap"));
    // init lays the menu out, so the gap must be set before it.
    menu->init();
    // With only one of the two keys, the menu keeps the single state that init made.
    if (item.has("states") && item.has("currentStates")) {
        const SceneItem listed = item.sub("states");
        States states;
        for (const std::string& state : listed.keys()) {
            states[state] = listed.texts(state);
        }
        menu->setStates(std::move(states));
        // This call lays the menu out with the new states, so it comes after setStates.
        menu->setCurrentStates(item.texts("currentStates"));
    }
    return menu;
}

void VerticalMenu::init() {
    _background = &child("background");
    _buttonsSprite = &child<Sprite>("buttons");

    std::vector<std::string> names;
    for (const auto& button : _buttonsSprite->children()) {
        _buttons[button->name()] = button;
        names.push_back(button->name());
    }
    if (_states.empty()) {
        _states[DEFAULT_STATE] = std::move(names);
        _currentStates = {DEFAULT_STATE};
    }
    dirty();
}

void VerticalMenu::setCurrentStates(std::vector<std::string> states) {
    _currentStates = std::move(states);
    dirty();
}

void VerticalMenu::addState(const std::string& state) {
    const bool isNew = std::ranges::find(_currentStates, state) == _currentStates.end();
    if (isNew) {
        _currentStates.push_back(state);
    }
    std::ranges::stable_sort(_currentStates, _sortMethod);
    if (isNew) {
        dirty();
    }
}

void VerticalMenu::removeState(const std::string& state) {
    std::erase(_currentStates, state);
    dirty();
}

void VerticalMenu::dirty() {
    const std::vector<DisplayObject*> shown = shownButtons();
    // A button that stays is never taken off the stage, which would call off a press on it.
    for (const auto& [name, button] : _buttons) {
        if (std::ranges::find(shown, button.get()) == shown.end()) {
            _buttonsSprite->removeChild(*button);
        }
    }

    const auto gap = static_cast<float>(_gap);
    float y = 0;
    for (DisplayObject* button : shown) {
        _buttonsSprite->addChild(*button).setY(y);
        // With a gap of 10, two buttons 40 high go to 0 and 50.
        y += gap + button->height();
    }
    // With the buttons at y 10, 90 high in all, and a gap of 10, the background gets 10 + 90 + 20
    // = 120.
    _background->setHeight(_buttonsSprite->y() + _buttonsSprite->height() + 2 * gap);
    _background->setWidth(_buttonsSprite->width() + 2 * _buttonsSprite->x());
}

void VerticalMenu::onDispose() {
    // Hidden buttons are no longer children of the sprite, so disposing of the children alone
    // would miss them.
    for (const auto& [name, button] : _buttons) {
        button->dispose();
    }
    Sprite::onDispose();
}

DisplayObject& VerticalMenu::requireButton(std::string_view name) const {
    const auto found = _buttons.find(name);
    if (found == _buttons.end()) {
        throw AssetError(path(), fmt::format("the menu has no button \"{}\"", name));
    }
    return *found->second;
}

std::vector<DisplayObject*> VerticalMenu::shownButtons() const {
    std::vector<DisplayObject*> shown;
    for (const std::string& state : _currentStates) {
        const auto names = _states.find(state);
        if (names == _states.end()) {
            continue;
        }
        for (const std::string& name : names->second) {
            if (const auto button = _buttons.find(name); button != _buttons.end()) {
                shown.push_back(button->second.get());
            }
        }
    }
    return shown;
}

}  // namespace pellamor
