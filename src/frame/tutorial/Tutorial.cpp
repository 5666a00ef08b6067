/*
 * Steps through the pages of a tutorial and reports through one callback whether the player
 * reached the last. init must fill _screens before showTutorialScreen, which opens page 0. From
 * there showPage moves the button handlers from the old page to the new one, and the buttons lead
 * to nextPage, previousPage or leave. Closing the scene is left to the owner of the callback.
 */
#include "frame/tutorial/Tutorial.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor {
namespace {

constexpr int CLICK_PRIORITY = 10;
constexpr int MUSIC_LOOPS = 999;

}  // namespace

void Tutorial::init() {
    // Numbering starts at 1 in the scene and at 0 in the list: "page_1" is index 0.
    _screens = child<Sprite>("pages").numberedChildren<Sprite>("page_", 1);
    bindRootExitButton(findChild<Button>(EXIT_BUTTON));
    _tutorialLoopSnd = "tutorial_loop_snd";
    setVisible(true);
    // Stops the click here, so that handlers which come after this one do not receive it.
    Input::instance().on(
        Input::CLICK, this, [](Event& click) { click.stopImmediatePropagation(); }, CLICK_PRIORITY);
}

void Tutorial::showTutorialScreen() {
    for (Sprite* page : _screens) {
        page->setVisible(false);
    }
    showPage(0);
    setVisible(true);
    if (!_tutorialLoopSnd.empty()) {
        SoundManager::instance().playSound(_tutorialLoopSnd, SoundManager::CHANNEL_MUSIC, true, MUSIC_LOOPS);
    }
    _completed = false;
}

void Tutorial::hideTutorialScreen() {
    setVisible(false);
    if (!_tutorialLoopSnd.empty()) {
        stopMusic(_tutorialLoopSnd);
    }
}

void Tutorial::nextPage() {
    if (isOnLastPage()) {
        leave();
        return;
    }
    showPage(_currentScreenIndex + 1);
    // Once set, this survives going back. With three pages, moving from index 1 to 2 sets it, and
    // an exit from index 1 afterwards still reports completion.
    _completed = _completed || isOnLastPage();
}

void Tutorial::previousPage() {
    if (_currentScreenIndex > 0) {
        showPage(_currentScreenIndex - 1);
    }
}

Sprite* Tutorial::getPage(int index) const {
    return index >= 0 && index < std::ssize(_screens) ? _screens[index] : nullptr;
}

void Tutorial::changeText(int page, std::string text, TextArguments params) {
    // Unlike getPage, this throws for an index out of range.
    auto& field = _screens.at(page)->child<TextField>("objects.text");
    field.setText(std::move(text));
    LocalizationProvider::checkTextFieldForLocalization(field);
    LocalizationProvider::setDynamicTextFieldLocalized(field, std::move(params));
}

DisplayObject* Tutorial::findButtonByName(std::string_view name, const Sprite& container) const {
    return container.findChild<Button>(name);
}

void Tutorial::bindRootExitButton(DisplayObject* button) {
    _rootExitButton = button;
    if (button) {
        button->on(Event::TRIGGERED, this, &Tutorial::leave);
    }
}

void Tutorial::showPage(int index) {
    // Must come before the button pointers are overwritten, or the old page's buttons would keep
    // their handlers and a return to that page would add a second set.
    unbindPageButtons();
    showIfPresent(_currentScreen, false);
    _currentScreen = _screens.at(index);
    _currentScreenIndex = index;
    _currentScreen->setVisible(true);

    _currentExitButton = bindPageButton(EXIT_BUTTON, &Tutorial::leave);
    _currentNextButton = bindPageButton("next-tutorial-button", &Tutorial::nextPage);
    _currentPreviousButton = bindPageButton("previous-tutorial-button", &Tutorial::previousPage);
    // The tutorial's own exit button, if it has one, stays hidden on the first page.
    showIfPresent(_rootExitButton, index > 0);
}

DisplayObject* Tutorial::bindPageButton(std::string_view name, void (Tutorial::*action)()) {
    DisplayObject* button = findButtonByName(name, *_currentScreen);
    if (button) {
        button->on(Event::TRIGGERED, this, action);
        button->setVisible(true);
    }
    return button;
}

void Tutorial::unbindPageButtons() {
    for (DisplayObject* button : {_currentExitButton, _currentNextButton, _currentPreviousButton}) {
        if (button) {
            button->off(Event::TRIGGERED);
        }
    }
}

void Tutorial::leave() {
    // Unbinding first keeps a further press of a page button from reporting the end again.
    unbindPageButtons();
    callIfSet(_closeTutorialCallback, _completed);
}

bool Tutorial::isOnLastPage() const {
    // The index is compared after adding one: with three pages, index 2 is the last, since 2 + 1
    // reaches 3. An empty list also counts as the end.
    return _currentScreenIndex + 1 >= std::ssize(_screens);
}

}  // namespace pellamor
