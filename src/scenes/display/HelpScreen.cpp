/*
 * Shows one of a row of page sprites at a time and enables the two paging buttons to match the
 * position. `init()` collects the pages and buttons and must run before anything else;
 * `showHelpScreen()` then picks the first page and starts the music.
 */
#include "scenes/display/HelpScreen.h"

#include "core/sounds/SoundManager.h"
#include "scenes/display/Button.h"

namespace pellamor {

namespace {

constexpr int MUSIC_LOOPS = 999;

}  // namespace

void HelpScreen::init() {
    _pages = numberedChildren<Sprite>("page_", 1);
    _nextButton = &child<Button>("next-help-button");
    _previousButton = &child<Button>("previous-help-button");
    _nextButton->on(Event::TRIGGERED, this, &HelpScreen::nextPage);
    _previousButton->on(Event::TRIGGERED, this, &HelpScreen::previousPage);
    child<Button>("exit-help-button").on(Event::TRIGGERED, this, &HelpScreen::onExit);
    // Set on every `init()`, so a subclass that wants other music or none must change it after
    // calling this.
    _musicName = "help_loop_snd";
    _currentPage = 0;
    setVisible(true);
}

void HelpScreen::showHelpScreen() {
    showPage(0);
    _previousButton->setEnabled(false);
    _nextButton->setEnabled(true);
    setVisible(true);
    if (!_musicName.empty()) {
        SoundManager::instance().playSound(_musicName, SoundManager::CHANNEL_MUSIC, true, MUSIC_LOOPS);
    }
}

void HelpScreen::hideHelpScreen() {
    setVisible(false);
    if (!_musicName.empty()) {
        stopMusic(_musicName);
    }
}

void HelpScreen::nextPage() {
    if (getPage(_currentPage + 1)) {
        showPage(_currentPage + 1);
    }
    // Looks one page past the new one. With three pages, moving to index 2 finds nothing at 3 and
    // disables the button.
    _nextButton->setEnabled(getPage(_currentPage + 1) != nullptr);
    _previousButton->setEnabled(true);
}

void HelpScreen::previousPage() {
    if (_currentPage > 0) {
        showPage(_currentPage - 1);
    }
    _previousButton->setEnabled(_currentPage > 0);
    _nextButton->setEnabled(true);
}

Sprite* HelpScreen::getPage(int index) const {
    return index >= 0 && index < std::ssize(_pages) ? _pages[index] : nullptr;
}

void HelpScreen::showPage(int index) {
    _currentPage = index;
    for (Sprite* page : _pages) {
        // An index without a page yields null, which matches no page and hides them all.
        page->setVisible(page == getPage(index));
    }
}

void HelpScreen::onExit() {
    SoundManager::instance().stopAll();
    // The screen does not hide itself here; that is left to the callback.
    callIfSet(_closeHelp);
}

}  // namespace pellamor
