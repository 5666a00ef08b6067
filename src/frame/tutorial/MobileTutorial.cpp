/*
 * Runs the paged tutorial with spotlights that must match the stage size and the positions of
 * elements on the screen beneath. They are refitted when the tutorial opens, at each page change
 * and after a resize. Its init replaces the base one without calling it, so no loop sound is set
 * and no click handler is installed.
 */
#include "frame/tutorial/MobileTutorial.h"

#include "platform/display/Stage.h"
#include "scenes/display/MaskedObject.h"

namespace pellamor {

void MobileTutorial::init() {
    for (const auto& item : child<Sprite>("pages").children()) {
        if (auto* page = dynamic_cast<Sprite*>(item.get())) {
            // The list is still empty for the first page, so that one starts visible and the rest
            // hidden.
            page->setVisible(_screens.empty());
            _screens.push_back(page);
        }
    }
    bindRootExitButton(findChild(EXIT_BUTTON));
}

void MobileTutorial::showTutorialScreen() {
    Tutorial::showTutorialScreen();
    createAllMasks();
    Stage::instance().on(Event::RESIZE, this, &MobileTutorial::onStageResize);
}

void MobileTutorial::createPageMasks(const Sprite& page) {
    for (const auto& item : page.children()) {
        if (auto* spotlight = dynamic_cast<MaskedObject*>(item.get())) {
            spotlight->setSize(Stage::instance().stageSize());
            spotlight->clear();
            spotlight->focusElements();
        }
    }
}

DisplayObject* MobileTutorial::findButtonByName(std::string_view name, const Sprite& container) const {
    return container.findDescendant(name);
}

void MobileTutorial::showPage(int index) {
    Tutorial::showPage(index);
    // The screen beneath may still have been moving into place when the tutorial opened.
    createPageMasks(*getPage(index));
}

void MobileTutorial::createAllMasks() {
    for (const Sprite* page : _screens) {
        createPageMasks(*page);
    }
}

void MobileTutorial::onStageResize() {
    // Once the screen beneath has been laid out anew.
    post([this] { createAllMasks(); });
}

}  // namespace pellamor
